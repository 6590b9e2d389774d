/*
 * Maps SettingsFeature::kRoute to SettingsPage, taking the path from the public constant so that
 * it is written in one place.
 */
#include "settings/SettingsFeature.h"

#include "core/FeatureRegistration.h"
#include "shell/QURORoutes.h"

namespace {
void registerSettingsRows()
{
    QURORoutes::instance().registerFeatureRoutes(QStringLiteral("Zurma.Settings"), {
        {QString::fromLatin1(SettingsFeature::kRoute), QStringLiteral("SettingsPage")},
    });
}
} // namespace

void SettingsFeature::registerFeature()
{
    FeatureRegistration::once(&registerSettingsRows);
}
