#pragma once

#include <functional>

// Puts the app's singletons back to their start state between tests. Each
// singleton adds its hook when it is created; test programs call resetAll()
// after every test, so no test sees what an earlier one left behind. The
// shipped program never calls resetAll().
class ResetRegistry
{
public:
    // Hooks run in the order they were added.
    static void add(std::function<void()> hook);
    static void resetAll();
};
