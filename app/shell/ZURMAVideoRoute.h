#pragma once

#include "shell/QURORoutes.h"

// Route registrar; creating it registers its rows of the route table.
class ZURMAVideoRoute
{
public:
    static ZURMAVideoRoute &instance();
    static const RouteMap &rows();

private:
    ZURMAVideoRoute();
};
