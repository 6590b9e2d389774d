#include "player/PlayerFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
QmlType playerPage(const char *name)
{
    return {QStringLiteral("Zurma.Player"), QString::fromLatin1(name)};
}

const FeatureRoutes &playerRoutes()
{
    static const FeatureRoutes rows = {
        {QStringLiteral("tarvo/fullScreen"), playerPage("TarvoFullScreenPage")},
    };
    return rows;
}

void registerPlayerRows()
{
    QURORoutes::instance().registerFeatureRoutes(playerRoutes());
}
} // namespace

void PlayerFeature::registerFeature()
{
    FeatureRegistration::once(&registerPlayerRows);
}
