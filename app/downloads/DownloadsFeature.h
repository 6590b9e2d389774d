#pragma once

// Registers the pages of the downloads module: "我的下载".
// Called once from the app's feature list; calling it again does nothing.
class DownloadsFeature
{
public:
    static constexpr const char *kRoute = "downloads";
    static void registerFeature();
};
