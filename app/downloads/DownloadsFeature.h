#pragma once

// Registers the pages of the downloads module: "我的下载" and its offline player.
// Called once from the app's feature list; calling it again does nothing.
class DownloadsFeature
{
public:
    static constexpr const char *kRoute = "downloads";
    // A kept episode played from the disk: {downloadId}.
    static constexpr const char *kPlayRoute = "downloads/play";
    static void registerFeature();
};
