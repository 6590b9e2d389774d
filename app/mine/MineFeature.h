#pragma once

// Registers the pages of the account module: its routes, its home tab.
// Called once from the app's feature list; calling it again does nothing.
class MineFeature
{
public:
    static void registerFeature();
};
