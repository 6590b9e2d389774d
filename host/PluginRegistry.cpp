/*
 * Holds the table of plug-ins and walks it once per registerAll() call, asking the engine for a
 * registrar by name and passing it to the entry's function, if there is one.
 */
#include "PluginRegistry.h"

#include "Engine.h"

extern "C" {
// Defined by the plug-ins themselves; C linkage makes the names match without a shared header.
void QuroVantrelMinePluginRegisterWithRegistrar(PluginRegistrar *);
void QuroVantrelRoutesPluginRegisterWithRegistrar(PluginRegistrar *);
void QuroVantrelUtilsPluginRegisterWithRegistrar(PluginRegistrar *);
void QuroVantrelWidgetsectionPluginRegisterWithRegistrar(PluginRegistrar *);
}

const std::vector<PluginRegistry::Entry> &PluginRegistry::entries()
{
    // The order here is the order of registration. A new plug-in with code of its own needs a
    // declaration above as well as a row.
    static const std::vector<Entry> table = {
        {"DeviceInformationPlugin", nullptr},
        {"MediaPlaybackLibrariesPlugin", nullptr},
        {"VideoOutputPlugin", nullptr},
        {"QuroVantrelMinePlugin", &QuroVantrelMinePluginRegisterWithRegistrar},
        {"QuroVantrelNetworkPlugin", nullptr},
        {"QuroVantrelRoutesPlugin", &QuroVantrelRoutesPluginRegisterWithRegistrar},
        {"QuroVantrelUtilsPlugin", &QuroVantrelUtilsPluginRegisterWithRegistrar},
        {"QuroVantrelWidgetsectionPlugin", &QuroVantrelWidgetsectionPluginRegisterWithRegistrar},
        {"PackageInformationPlugin", nullptr},
        {"ScreenInformationPlugin", nullptr},
        {"PreferencesPlugin", nullptr},
        {"KeepAwakePlugin", nullptr},
        {"WindowManagerPlugin", nullptr},
    };
    return table;
}

void PluginRegistry::registerAll(Engine &engine)
{
    for (const auto &entry : entries()) {
        // Requested for name-only entries too, so the engine is told of each name in the table.
        auto *registrar = engine.registrarForPlugin(entry.name);
        if (entry.registerFn)
            entry.registerFn(registrar);
    }
}
