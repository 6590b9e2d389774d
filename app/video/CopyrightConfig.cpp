/*
 * Keeps the region id in one file-local variable.
 */
#include "video/CopyrightConfig.h"

namespace {
int g_regionId = -1;
}

int CopyrightConfig::regionId()
{
    return g_regionId;
}

void CopyrightConfig::setRegionId(int id)
{
    g_regionId = id;
}
