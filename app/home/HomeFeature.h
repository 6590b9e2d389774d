#pragma once

// Registers the pages of the home window: its routes.
// Called once from the app's feature list; calling it again does nothing.
class HomeFeature
{
public:
    static void registerFeature();
};
