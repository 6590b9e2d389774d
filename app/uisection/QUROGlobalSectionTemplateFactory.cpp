/*
 * Chooses how a raw section is drawn: its code is mapped to a kind, and the kind selects both a
 * view model and a template name. The name is then resolved to a QML component, and all three are
 * returned together, or nothing when the section is not to be shown. Several kinds share a view
 * model class but differ in template, and two share a template but differ in columns. A new kind
 * therefore needs its codes in the code table, a row in the name table and a case in the switch.
 */
#include "uisection/QUROGlobalSectionTemplateFactory.h"

#include "core/QmlType.h"
#include "uisection/Child.h"
#include "uisection/QUROGlobalSectionTemplateProgrammeViewModel.h"
#include "uisection/QUROGlobalSectionActivityAreaViewModel.h"
#include "uisection/QUROGlobalSectionAdViewModel.h"
#include "uisection/QUROGlobalSectionBannerViewModel.h"
#include "uisection/QUROGlobalSectionShowBabyViewModel.h"
#include "uisection/QUROGlobalTopVideoWidgetViewModel.h"
#include "uisection/QUROSectionMallGridViewModel.h"
#include "uisection/QUROSectionRecommendViewModel.h"
#include "uisection/QUROSectionReserveViewModel.h"
#include "uisection/QUROTextGridWidgetViewModel.h"
#include "uisection/SectionTemplates.h"

#include <array>
#include <initializer_list>

namespace {
using Kind = QUROGlobalSectionTemplateFactory::Kind;

// One kind with the codes that lead to it. The initializer_list does not own its strings; the
// arrays behind it last as long as the static table it is part of.
struct CodeGroup
{
    Kind kind;
    std::initializer_list<const char *> codes;
};

// Listed section codes; the first group holding a code decides.
const std::array<CodeGroup, 16> &codeTable()
{
    // Built once, on the first call. The size 16 must grow with a new group, or the code does not
    // compile. The None group is needed because codes such as "NEW_APP_HOME_PAGE_MORE" contain
    // neither "AD" nor "BANNER" and would otherwise be drawn as programme sections.
    static const std::array<CodeGroup, 16> table{{
        {Kind::Banner,
         {"NEW_APP_HOME_BANNER", "NEW_APP_ZONGYI_BANNER", "NEW_APP_KNOWLEDGE_BANNER", "NEW_APP_GS_BANNER",
          "NEW_APP_MY_BANNER", "NEW_APP_GX_BANNER", "NEW_APP_BAIKE_BANNER", "NEW_APP_YUER_BANNER",
          "NEW_APP_ERGE_BANNER", "APP_MES_BANNER", "NEW_APP_CARTOON_BANNER", "NEW_APP_HUDONG_BANNER",
          "NEW_APP_ACT_BANNER"}},
        {Kind::NavIcon, {"NEW_APP_HOME_NAV_ICON"}},
        {Kind::Programme,
         {"NEW_APP_HOME_QURO_ZP", "NEW_APP_CHOICE_BLOCK", "NEW_APP_ZHOUBO", "NEW_APP_HOME_CARTOON",
          "NEW_APP_HOME_YE", "NEW_APP_HOME_RMHD", "NEW_APP_HOME_BK", "NEW_APP_ZONGYI_CJHK", "NEW_APP_ZONGYI_MJXC",
          "NEW_APP_ZONGYI_QZCYX", "NEW_APP_ZONGYI_XSGB", "NEW_APP_ZONGYI_GBDHSMS", "NEW_APP_ZONGYI_LDCR",
          "NEW_APP_ZONGYI_GXZSJN", "NEW_APP_ZONGYI_CNYJR", "NEW_APP_ZONGYI_CNYJR2", "NEW_APP_ZONGYI_TQDMX",
          "NEW_APP_ZONGYI_TQDMX2", "NEW_APP_ZONGYI_FXYLY", "NEW_APP_ZONGYI_FXJDGW", "APP_PROGRAM_ZP3",
          "APP_PROGRAM_DDL", "APP_PROGRAM_AY_WJHK", "APP_PROGRAM_MTDK33"}},
        {Kind::Programme3Columns,
         {"NEW_APP_HD_LIST", "NEW_APP_HUDONG_YIZHI", "NEW_APP_HUDONG_XIUXIAN", "NEW_APP_HUDONG_YUNDONG"}},
        {Kind::Advertisement,
         {"NEW_APP_HOME_AD1", "NEW_APP_HOME_AD2", "NEW_APP_HOME_AD3", "NEW_APP_HOME_PAGE_AD4",
          "NEW_APP_ZONGYI_BANNER1", "NEW_APP_ZONGYI_BANNER2", "NEW_APP_ZONGYI_BANNER5", "NEW_APP_KNOWLEDGE_AD1",
          "NEW_APP_GX_BANNER1", "NEW_APP_GX_BANNER2", "NEW_APP_CARTOON_BANNER1", "NEW_APP_CARTOON_BANNER2",
          "NEW_APP_HUDONG_JOIN_ACT", "NEW_APP_HUDONG_3RD_AD", "APP_PROGRAM_FMGGW1", "APP_PROGRAM_NNTGGW1",
          "APP_PROGRAM_GBGGW1"}},
        {Kind::TopVideo,
         {"APP_PROGRAM_TOP", "APP_PROGRAM_TOP4", "APP_PROGRAM_TOP810", "APP_PROGRAM_FMZTJM",
          "APP_PROGRAM_AYZL_ZTJM"}},
        {Kind::Reserve, {"NEW_APP_HOME_MMRT"}},
        {Kind::ShowBaby, {"NEW_APP_HOME_MWX_TZ"}},
        {Kind::MallGrid, {"NEW_APP_HOME_SCRM"}},
        {Kind::TextGrid, {"NEW_APP_KNOWLEDGE_NAVI"}},
        {Kind::MallProgramme, {"NEW_APP_KNOWLEDGE_BZFL"}},
        {Kind::Recommend2, {"APP_MES_RECOMMEND"}},
        {Kind::Recommend, {"APP_MES_NEW"}},
        {Kind::VipActivity, {"APP_MES_ACT"}},
        {Kind::ActivityProgramme, {"NEW_APP_ACT_HOT", "NEW_APP_ACT_PAST"}},
        {Kind::None,
         {"NEW_APP_HOME_PAGE_MORE", "NEW_APP_ZONGYI_NAVI", "APP_PROGRAM_YEYGGW1", "APP_HOT_ASYEY_BOTTOM",
          "APP_MES_USERINFO", "APP_MES_PRIVILEGE", "APP_HOT_FKDMJ_BOTTOM", "APP_HOT_PROGRAM_BOTTOM",
          "APP_AYZL_WEIBU", "APP_AYZL_JCHX_CKGD", "APP_AYZL_XYCF_CKGD", "APP_AYZL_DQSX_CKGD",
          "APP_AYZL_KTHD_CKGD", "APP_HOT_BTTC_BOTTOM", "APP_HOT_PROGRAM_KHT", "APP_HOT_BTGB_BOTTOM",
          "APP_HOT_XSGB_BOTTOM", "NEW_APP_MY_GGW1", "NEW_APP_EG_DBBN"}},
    }};
    return table;
}

// Pairs a kind with the name of the template that draws it.
struct TemplateRow
{
    Kind kind;
    const char *name;
};

// None has no row, so templateName gives an empty string for it. Programme and Programme3Columns
// use the same template; the column count is set on the view model instead.
constexpr std::array kTemplateNames{
    TemplateRow{Kind::Banner, sectiontemplates::kBanner},
    TemplateRow{Kind::NavIcon, sectiontemplates::kActivityArea},
    TemplateRow{Kind::Programme, sectiontemplates::kProgramme},
    TemplateRow{Kind::Programme3Columns, sectiontemplates::kProgramme},
    TemplateRow{Kind::Advertisement, sectiontemplates::kAdvertisement},
    TemplateRow{Kind::TopVideo, sectiontemplates::kTopVideo},
    TemplateRow{Kind::Reserve, sectiontemplates::kReserve},
    TemplateRow{Kind::ShowBaby, sectiontemplates::kShowBaby},
    TemplateRow{Kind::MallGrid, sectiontemplates::kMallGrid},
    TemplateRow{Kind::TextGrid, sectiontemplates::kTextGrid},
    TemplateRow{Kind::MallProgramme, sectiontemplates::kMallProgramme},
    TemplateRow{Kind::Recommend2, sectiontemplates::kRecommend2},
    TemplateRow{Kind::Recommend, sectiontemplates::kRecommend},
    TemplateRow{Kind::VipActivity, sectiontemplates::kVipActivityProgramme},
    TemplateRow{Kind::ActivityProgramme, sectiontemplates::kActivityProgramme},
};

// A bare view model with the section's header and base items, for templates
// whose own view model is built elsewhere.
QUROGlobalSectionViewModelBase *baseFromChild(const QUROGlobalSectionViewModelBase &model, QObject *owner)
{
    // The new object shares the section through source, so header and items can be read from it.
    // Source has to be in place before the two calls below.
    auto *vm = new QUROGlobalSectionViewModelBase(model.sectionCode(), model.source, owner);
    vm->takeHeaderFromChild();
    vm->setItemsFromChild();
    return vm;
}
} // namespace

QUrl sectiontemplates::component(const QString &templateName)
{
    // The table yields an empty optional for a name it does not hold, and the frame below is used
    // instead.
    if (const auto registered = SectionTemplates::instance().table().component(templateName))
        return *registered;
    return QmlType{QStringLiteral("Zurma.UISection"), QStringLiteral("SectionFrame")}.url();
}

QUROGlobalSectionTemplateFactory::Kind QUROGlobalSectionTemplateFactory::kindForCode(const QString &code)
{
    // Exact matches must come before the substring test: "NEW_APP_HOME_BANNER" contains "BANNER"
    // and would otherwise end as None. The comparison is case-sensitive.
    for (const auto &group : codeTable()) {
        for (const char *listed : group.codes) {
            if (code == QLatin1String(listed))
                return group.kind;
        }
    }
    // The test also matches inside longer words, so an unlisted code containing "UPLOAD" is hidden
    // because of its "AD". An unlisted "NEW_APP_X_LIST" passes and becomes a programme section, as
    // does an empty code.
    if (code.contains(QLatin1String("AD")) || code.contains(QLatin1String("BANNER")))
        return Kind::None;
    return Kind::Programme;
}

QString QUROGlobalSectionTemplateFactory::templateName(Kind kind)
{
    for (const auto &row : kTemplateNames) {
        if (row.kind == kind)
            return QString::fromLatin1(row.name);
    }
    // Reached for a kind without a row in the name table.
    return {};
}

int QUROGlobalSectionTemplateFactory::listedCodeCount()
{
    int count = 0;
    // Codes of the None group are counted too, since they are listed like the others.
    for (const auto &group : codeTable())
        count += int(group.codes.size());
    return count;
}

std::optional<SectionTemplate>
QUROGlobalSectionTemplateFactory::sectionTemplateFactory(const QUROGlobalSectionViewModelBase &model, QObject *owner)
{
    // Leaving here for None happens before any view model is created, so nothing is left behind
    // under owner.
    const Kind kind = kindForCode(model.sectionCode());
    if (kind == Kind::None)
        return std::nullopt;
    const QString code = model.sectionCode();
    // May be null; the view models shown here accept that and come out without items.
    const auto section = model.child();
    QUROGlobalSectionViewModelBase *vm = nullptr;
    switch (kind) {
    // These three kinds get the same view model; the template name looked up after the switch is
    // what sets them apart.
    case Kind::Programme:
    case Kind::MallProgramme:
    case Kind::VipActivity:
        vm = QUROGlobalSectionTemplateProgrammeViewModel::withChild(code, section, owner);
        break;
    case Kind::Programme3Columns: {
        auto *programme = QUROGlobalSectionTemplateProgrammeViewModel::withChild(code, section, owner);
        // Replaces the default of 4 for wide windows. It is done before the view model is handed
        // out, so the first initScreenSize call already uses it.
        programme->setLandscapeColumns(3);
        vm = programme;
        break;
    }
    case Kind::ActivityProgramme:
        // Same class as above, but filled without the link rewriting and title picture of ordinary
        // programme sections.
        vm = QUROGlobalSectionTemplateProgrammeViewModel::withActivityProgramme(code, section, owner);
        break;
    case Kind::Banner:
        vm = QUROGlobalSectionBannerViewModel::withChild(section, owner);
        break;
    case Kind::NavIcon:
        vm = QUROGlobalSectionActivityAreaViewModel::withChild(section, owner);
        break;
    case Kind::Advertisement:
        vm = QUROGlobalSectionAdViewModel::withChild(code, section, owner);
        break;
    case Kind::TopVideo:
        vm = QUROGlobalTopVideoWidgetViewModel::withChild(section, owner);
        // This factory can return null, and a template without a view model would have nothing to
        // draw, so the section is dropped.
        if (!vm)
            return std::nullopt;
        break;
    case Kind::Reserve:
        vm = QUROSectionReserveViewModel::withChild(code, section, owner);
        break;
    case Kind::ShowBaby:
        vm = QUROGlobalSectionShowBabyViewModel::withChild(code, section, owner);
        break;
    case Kind::MallGrid:
        vm = QUROSectionMallGridViewModel::withChild(code, section, owner);
        break;
    case Kind::TextGrid:
        vm = QUROTextGridWidgetViewModel::withChild(code, section, owner);
        break;
    // Both kinds share the view model and differ in template only.
    case Kind::Recommend:
    case Kind::Recommend2:
        vm = QUROSectionRecommendViewModel::withChild(code, section, owner);
        break;
    // A kind without a case of its own gets a plain view model with header and base items.
    default:
        vm = baseFromChild(model, owner);
        break;
    }
    // The name comes from the kind, not from the view model, which keeps kinds with a shared class
    // apart.
    const QString name = templateName(kind);
    return SectionTemplate{name, sectiontemplates::component(name), vm};
}
