#pragma once

#include <string>
#include <vector>

class Engine;
class PluginRegistrar;

// The plug-ins the application needs, in registration order. Capabilities
// that Qt already provides are registered by name only.
class PluginRegistry
{
public:
    using RegisterFn = void (*)(PluginRegistrar *);
    struct Entry
    {
        const char *name;
        RegisterFn registerFn; // nullptr: provided by Qt
    };

    static const std::vector<Entry> &entries();
    static void registerAll(Engine &engine);
};
