/*
 * Enters the module's routes and its home tab in the shared tables, behind a guard that runs the
 * registration once.
 */
#include "mine/MineFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"
#include "shell/TabPages.h"

namespace {
// Routes and page types are plain strings, so the compiler does not notice a name that matches no
// QML type.
void registerMineRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Mine"), {
        {QStringLiteral("zurmacoinstaskcenter"), QStringLiteral("QUROZurmaCoinsTaskCenterPage")},
        {QStringLiteral("zurmacoinsdetail"), QStringLiteral("QUROCoinsDetailPage")},
        {QStringLiteral("medal"), QStringLiteral("QUROMedalPage")},
        {QStringLiteral("medalWear"), QStringLiteral("QUROMedalWearPage")},
        {QStringLiteral("mine/collectpage"), QStringLiteral("FavouritesPage")},
        {QStringLiteral("mine/historypage"), QStringLiteral("WatchHistoryPage")},
        {QStringLiteral("mine/messagecenterpage"), QStringLiteral("MessageCenterPage")},
        // The "更多" of the personal centre's history row.
        {QStringLiteral("tv/history"), QStringLiteral("WatchHistoryPage")},
    });
    // The tab row names its QML module itself, unlike the routes above, which share the one passed
    // first.
    TabPages::table().add(QString::fromLatin1(tabslots::kMine), QmlType{QStringLiteral("Zurma.Mine"), QStringLiteral("QUROMineScreenPadPage")});
}
} // namespace

void MineFeature::registerFeature()
{
    // New rows belong in registerMineRows(); added here, they would bypass the guard.
    FeatureRegistration::once(&registerMineRows);
}
