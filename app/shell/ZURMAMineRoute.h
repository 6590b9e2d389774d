#pragma once

#include "shell/QURORoutes.h"

// Route registrar; creating it registers its rows of the route table.
class ZURMAMineRoute
{
public:
    static ZURMAMineRoute &instance();
    static const RouteMap &rows();

private:
    ZURMAMineRoute();
};
