#pragma once

// Registers the 设置 page's route. Called once from the app's feature list;
// calling it again does nothing.
class SettingsFeature
{
public:
    static constexpr const char *kRoute = "mine/setting";

    static void registerFeature();
};
