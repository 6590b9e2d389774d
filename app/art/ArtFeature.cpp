/*
 * Enters the art module's pages and sections into the app's shared tables, where they are looked
 * up by name. The public function hands the work to FeatureRegistration::once.
 */
#include "art/ArtFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"
#include "shell/TabPages.h"
#include "uisection/SectionTemplates.h"

namespace {
void registerArtRows()
{
    // Each pair is a route name and a QML type name. They differ for the search page, whose route
    // name has a leading "k" and must match artroutes::kSearchPage.
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Art"), {
        {QStringLiteral("QUROArtTrainingDetailPage"), QStringLiteral("QUROArtTrainingDetailPage")},
        {QStringLiteral("QUROArtTrainingIntroducePage"), QStringLiteral("QUROArtTrainingIntroducePage")},
        {QStringLiteral("kQUROArtTrainingSearchPage"), QStringLiteral("QUROArtTrainingSearchPage")},
    });
    TabPages::table().add(QString::fromLatin1(tabslots::kArt), QmlType{QStringLiteral("Zurma.Art"), QStringLiteral("QUROArtTrainingPage")});
    auto &sections = SectionTemplates::instance();
    for (const char *name : {artsections::kProgramme, artsections::kTrainingTitle})
        sections.table().add(QString::fromLatin1(name), QmlType{QStringLiteral("Zurma.Art"), QString::fromLatin1(name)});
    // These codes point to the template names added just above.
    sections.addCodes({
        {QStringLiteral("KSECTION_ARTPROGRAMMETYPE"), QString::fromLatin1(artsections::kProgramme)},
        {QStringLiteral("QUROArtTrainingTitleWidgetViewModel"), QString::fromLatin1(artsections::kTrainingTitle)},
    });
}
} // namespace

void ArtFeature::registerFeature()
{
    FeatureRegistration::once(&registerArtRows);
}
