#pragma once

// Registers the pages of the video module: its routes.
// Called once from the app's feature list; calling it again does nothing.
class VideoFeature
{
public:
    static void registerFeature();
};
