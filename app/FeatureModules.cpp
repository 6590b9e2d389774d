/*
 * Runs the registration function of each feature module in turn, from one fixed array.
 */
#include "FeatureModules.h"

#include "art/ArtFeature.h"
#include "downloads/DownloadsFeature.h"
#include "filterpage/FilterPageFeature.h"
#include "home/HomeFeature.h"
#include "mall/MallFeature.h"
#include "mine/MineFeature.h"
#include "player/PlayerFeature.h"
#include "search/SearchFeature.h"
#include "settings/SettingsFeature.h"
#include "video/VideoFeature.h"

#include <array>

void registerFeatureModules()
{
    constexpr std::array features{
        &HomeFeature::registerFeature,   &PlayerFeature::registerFeature,     &VideoFeature::registerFeature,
        &MineFeature::registerFeature,   &ArtFeature::registerFeature,        &SearchFeature::registerFeature,
        &FilterPageFeature::registerFeature, &MallFeature::registerFeature, &DownloadsFeature::registerFeature,
        &SettingsFeature::registerFeature,
    };
    // Nothing here remembers an earlier call: a second one runs the whole list again, so each
    // module has to ignore the repeat itself, as ArtFeature does through
    // FeatureRegistration::once.
    for (auto registerFeature : features)
        registerFeature();
}
