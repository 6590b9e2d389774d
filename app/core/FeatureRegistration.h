#pragma once

// Runs a feature module's registration once, and again after every reset of
// the app's singletons (the route table is emptied then). Calling it again
// for the same function does nothing.
class FeatureRegistration
{
public:
    static void once(void (*registerRows)());
};
