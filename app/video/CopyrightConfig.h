#pragma once

// The user's copyright region for the rest of the process; -1 while unknown.
class CopyrightConfig
{
public:
    static int regionId();
    static void setRegionId(int id);
};
