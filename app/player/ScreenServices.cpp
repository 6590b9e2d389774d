/*
 * Hands out the screen services in use: the replacement if one is set, otherwise a default built
 * on first need and kept.
 */
#include "player/ScreenServices.h"

#include "player/FreedesktopScreenServices.h"

namespace {
ScreenServices *g_override = nullptr;
}

ScreenServices *ScreenServices::instance()
{
    if (g_override)
        return g_override;
    static auto *services = new FreedesktopScreenServices;
    return services;
}

void ScreenServices::setInstance(ScreenServices *services)
{
    // The pointer is not owned: whoever sets it keeps it alive and resets it before deleting it.
    g_override = services;
}
