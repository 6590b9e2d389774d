#pragma once

// Every feature module registers its routes, home tabs and section templates,
// in one list. Called once by the app entry (and by tests that open pages of
// other modules); calling it again does nothing.
void registerFeatureModules();
