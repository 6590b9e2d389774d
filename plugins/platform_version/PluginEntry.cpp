// One registration function per plug-in library; the class and channel
// names come from the build (see CMakeLists.txt).
#include "PlatformVersionPlugin.h"

#define ZURMA_CAT2(a, b) a##b
#define ZURMA_CAT(a, b) ZURMA_CAT2(a, b)

extern "C" __attribute__((visibility("default"))) void
ZURMA_CAT(ZURMA_PLUGIN_CLASS, RegisterWithRegistrar)(PluginRegistrar *registrar)
{
    PlatformVersionPlugin::registerWithRegistrar(registrar, ZURMA_PLUGIN_CHANNEL);
}
