#pragma once

// Registers the pages of the search module: its routes.
// Called once from the app's feature list; calling it again does nothing.
class SearchFeature
{
public:
    static void registerFeature();
};
