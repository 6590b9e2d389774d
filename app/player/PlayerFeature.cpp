/*
 * Binds the route "tarvo/fullScreen" to TarvoFullScreenPage, going through
 * FeatureRegistration::once() so that repeated calls add no second entry.
 */
#include "player/PlayerFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
void registerPlayerRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Player"), {
        {QStringLiteral("tarvo/fullScreen"), QStringLiteral("TarvoFullScreenPage")},
    });
}
} // namespace

void PlayerFeature::registerFeature()
{
    FeatureRegistration::once(&registerPlayerRows);
}
