#pragma once

// Registers the pages of the player module: its routes.
// Called once from the app's feature list; calling it again does nothing.
class PlayerFeature
{
public:
    static void registerFeature();
};
