/*
 * Fills and serves the process-wide registry of section templates. The constructor enters this
 * module's templates as QML types and then its section codes; later addCodes() calls extend the
 * same map. A lookup goes from section code to template name, and the name is then the key into
 * the type table.
 */
#include "uisection/SectionTemplates.h"

#include "core/Logging.h"
#include "uisection/QUROGlobalSectionTemplateFactory.h"

#include <array>

namespace {
// Templates with their own file in this module.
constexpr std::array kOwnTemplates{
    sectiontemplates::kBanner,       sectiontemplates::kActivityArea,  sectiontemplates::kAerActivityArea,
    sectiontemplates::kProgramme,    sectiontemplates::kAdvertisement, sectiontemplates::kTopVideo,
    sectiontemplates::kReserve,      sectiontemplates::kShowBaby,      sectiontemplates::kMallGrid,
    sectiontemplates::kTextGrid,     sectiontemplates::kMallProgramme, sectiontemplates::kRecommend2,
    sectiontemplates::kRecommend,    sectiontemplates::kVipActivityProgramme,
    sectiontemplates::kActivityProgramme,
};

// Codes the section centre knows; unlisted codes get the programme grid.
const SectionTemplates::CodeRows &ownCodes()
{
    // The navigation icons map to kAerActivityArea, not to the similarly named kActivityArea.
    static const SectionTemplates::CodeRows rows = {
        {QStringLiteral("NEW_APP_HOME_BANNER"), QString::fromLatin1(sectiontemplates::kBanner)},
        {QStringLiteral("NEW_APP_HOME_NAV_ICON"), QString::fromLatin1(sectiontemplates::kAerActivityArea)},
        {QStringLiteral("NEW_APP_HOME_QURO_ZP"), QString::fromLatin1(sectiontemplates::kProgramme)},
        {QStringLiteral("NEW_APP_HOME_AD1"), QString::fromLatin1(sectiontemplates::kAdvertisement)},
    };
    return rows;
}
} // namespace

SectionTemplates::SectionTemplates()
    : m_table(&lcSection, QStringLiteral("section template"))
{
    for (const char *name : kOwnTemplates)
        m_table.add(QString::fromLatin1(name), QmlType{QStringLiteral("Zurma.UISection"), QString::fromLatin1(name)});
    addCodes(ownCodes());
}

SectionTemplates &SectionTemplates::instance()
{
    // Built on the first call, so other modules can register without depending on static
    // initialisation order.
    static SectionTemplates templates;
    return templates;
}

void SectionTemplates::addCodes(const CodeRows &rows)
{
    // A code that is already present gets the new name, so the last registration wins over the
    // built-in rows too.
    for (const auto &[code, name] : rows)
        m_codes.insert(code, name);
}

std::optional<QString> SectionTemplates::templateForCode(const QString &code) const
{
    const auto it = m_codes.constFind(code);
    // An unknown code gives nullopt, leaving the choice of a fallback to the caller.
    return it == m_codes.constEnd() ? std::nullopt : std::optional<QString>(it.value());
}
