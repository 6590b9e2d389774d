#include "shell/ZURMAMineRoute.h"

#include "core/ResetRegistry.h"

// Pages of the account module that have landed.
const RouteMap &ZURMAMineRoute::rows()
{
    static const RouteMap table = {};
    return table;
}

ZURMAMineRoute::ZURMAMineRoute()
{
    QURORoutes::instance().registerRoutesWithMap(rows());
    ResetRegistry::add([] { QURORoutes::instance().registerRoutesWithMap(rows()); });
}

ZURMAMineRoute &ZURMAMineRoute::instance()
{
    static ZURMAMineRoute registrar;
    return registrar;
}
