#pragma once

// Registers the pages of the mall module: its home tab.
// Called once from the app's feature list; calling it again does nothing.
class MallFeature
{
public:
    static void registerFeature();
};
