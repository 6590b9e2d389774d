/*
 * Checks how a section code selects its template. The factory is tested in steps, from code to
 * kind to template name, and then as a whole, turning a bare view model into a component with a
 * view model of its own. The centre machine is asked separately, because it returns a template
 * name straight from a view model and does not agree with the factory for every code.
 */
#include "art/ArtFeature.h"
#include "uisection/Child.h"
#include "uisection/QUROGlobalSectionTemplateFactory.h"
#include "uisection/QUROGlobalSectionTemplateProgrammeViewModel.h"
#include "uisection/QUROSectionCenterMachine.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

using Factory = QUROGlobalSectionTemplateFactory;

// The code is stored as the section's blockIndex, as well as being passed to the view model by the
// caller.
std::shared_ptr<const Child> childWithItems(const QString &code, int items)
{
    Json blockItems = Json::array();
    for (int i = 0; i < items; ++i)
        blockItems.push_back({{"itemTitle", "t" + std::to_string(i)}, {"videoType", "COMMON"}});
    auto parsed = Child::fromJson({{"blockId", 1}, {"blockIndex", code.toStdString()}, {"blockName", "节目"},
                                   {"blockItems", blockItems}});
    EXPECT_TRUE(parsed);
    return parsed.value();
}

} // namespace

TEST(SectionFactory, CodesSelectTemplates)
{
    struct Case
    {
        const char *code;
        const char *templateName; // empty: not shown
    };
    // Small differences in a code matter: BANNER2 is an advertisement and BANNER a banner. The
    // lower-case home banner gets the programme template, while the centre machine test below
    // expects a banner for the upper-case code.
    const Case cases[] = {
        {"NEW_APP_ZONGYI_BANNER2", sectiontemplates::kAdvertisement},
        {"NEW_APP_ZONGYI_BANNER", sectiontemplates::kBanner},
        {"APP_PROGRAM_TOP4", sectiontemplates::kTopVideo},
        {"APP_MES_USERINFO", ""},
        {"NEW_APP_FOO_LIST", sectiontemplates::kProgramme},
        {"NEW_APP_FOO_BANNER9", ""},
        {"NEW_APP_ROAD_LIST", ""},
        {"NEW_APP_HOME_NAV_ICON", sectiontemplates::kActivityArea},
        {"NEW_APP_HD_LIST", sectiontemplates::kProgramme},
        {"NEW_APP_KNOWLEDGE_BZFL", sectiontemplates::kMallProgramme},
        {"APP_MES_RECOMMEND", sectiontemplates::kRecommend2},
        {"APP_MES_ACT", sectiontemplates::kVipActivityProgramme},
        {"NEW_APP_ACT_PAST", sectiontemplates::kActivityProgramme},
        {"NEW_APP_HUDONG_JOIN_ACT", sectiontemplates::kAdvertisement},
        {"new_app_home_banner", sectiontemplates::kProgramme},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Factory::templateName(Factory::kindForCode(QString::fromLatin1(c.code))), QLatin1String(c.templateName))
            << c.code;
    // Pins the size of the code list, so adding or removing a code means changing this number too.
    EXPECT_EQ(Factory::listedCodeCount(), 93);
}

TEST(SectionFactory, BuildsTheViewModelOfTheTemplate)
{
    QObject owner;
    const auto build = [&](const QString &code) {
        // The bare view model lives only until the lambda returns, so everything checked
        // afterwards is read when its source is already gone.
        const QUROGlobalSectionViewModelBase bare(code, childWithItems(code, 5));
        return Factory::sectionTemplateFactory(bare, &owner);
    };

    const auto hd = build(QStringLiteral("NEW_APP_HD_LIST"));
    ASSERT_TRUE(hd);
    // The cast gives null if the factory built another class, and the assertion then stops the
    // test before the pointer is used.
    auto *programme = qobject_cast<QUROGlobalSectionTemplateProgrammeViewModel *>(hd->viewModel);
    ASSERT_TRUE(programme);
    // This code uses 3 landscape columns, so its 5 cards make one whole row of 3.
    EXPECT_EQ(programme->landscapeColumns(), 3);
    programme->initScreenSize(QSizeF(1280, 800));
    EXPECT_EQ(programme->visibleCount(), 3);
    EXPECT_EQ(hd->component.fileName(), "QUROGlobalSectionTemplateProgramme.qml");

    const auto banner = build(QStringLiteral("NEW_APP_HOME_BANNER"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->viewModel->sectionTitle, QStringLiteral("节目"));
    EXPECT_EQ(banner->viewModel->itemCount(), 5);
    // The owner deletes its children when it is destroyed, which is why no unique_ptr holds the
    // view model here.
    EXPECT_EQ(banner->viewModel->parent(), &owner);

    // A code with an empty template name yields no component at all.
    EXPECT_FALSE(build(QStringLiteral("APP_MES_USERINFO")));
}

TEST(SectionFactory, CenterMachineByCode)
{
    // Done before the lookups, since two codes in the table expect templates from the art
    // sections.
    ArtFeature::registerFeature();
    struct Case
    {
        const char *code;
        const char *templateName;
    };
    // The home navigation icon gets the Aer template here, whereas the factory test above expects
    // the plain activity area for the same code.
    const Case cases[] = {
        {"NEW_APP_HOME_BANNER", sectiontemplates::kBanner},
        {"NEW_APP_HOME_NAV_ICON", sectiontemplates::kAerActivityArea},
        {"NEW_APP_HOME_AD1", sectiontemplates::kAdvertisement},
        {"KSECTION_ARTPROGRAMMETYPE", artsections::kProgramme},
        {"QUROArtTrainingTitleWidgetViewModel", artsections::kTrainingTitle},
        {"NEW_APP_HOME_AD2", sectiontemplates::kProgramme},
    };
    for (const auto &c : cases) {
        // No section is supplied: the code alone has to be enough for the choice.
        const QUROGlobalSectionViewModelBase vm(QString::fromLatin1(c.code), {});
        EXPECT_EQ(QUROSectionCenterMachine::sectionTemplateWithViewModel(&vm), QLatin1String(c.templateName))
            << c.code;
    }
}
