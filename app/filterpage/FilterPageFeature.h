#pragma once

// Registers the pages of the label filter module: its routes.
// Called once from the app's feature list; calling it again does nothing.
class FilterPageFeature
{
public:
    static void registerFeature();
};
