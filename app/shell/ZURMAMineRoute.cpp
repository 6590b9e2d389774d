/*
 * Registers the account module's pages in the shared route table when the registrar is first
 * created. rows() builds the map once, and both the constructor and the reset hook pass that same
 * map on.
 */
#include "shell/ZURMAMineRoute.h"

#include "core/ResetRegistry.h"

// Pages of the account module.
const RouteMap &ZURMAMineRoute::rows()
{
    static const auto page = [](const char *name) {
        return RoutePage(QmlType{QStringLiteral("Zurma.Mine"), QString::fromLatin1(name)});
    };
    static const RouteMap table = {
        {QStringLiteral("zurmacoinstaskcenter"), page("QUROZurmaCoinsTaskCenterPage")},
        {QStringLiteral("zurmacoinsdetail"), page("QUROCoinsDetailPage")},
        {QStringLiteral("medal"), page("QUROMedalPage")},
        {QStringLiteral("medalWear"), page("QUROMedalWearPage")},
    };
    return table;
}

ZURMAMineRoute::ZURMAMineRoute()
{
    // Runs before the hook below is added, so the route table's own clearing hook already exists
    // by then.
    QURORoutes::instance().registerRoutesWithMap(rows());
    // A reset empties the route table; this puts the rows back.
    ResetRegistry::add([] { QURORoutes::instance().registerRoutesWithMap(rows()); });
}

ZURMAMineRoute &ZURMAMineRoute::instance()
{
    static ZURMAMineRoute registrar;
    return registrar;
}
