/*
 * Registers the video and player pages in the shared route table once its registrar is first
 * created. The rows are built a single time and reused by the reset hook, which restores them
 * after the table has been cleared.
 */
#include "shell/ZURMAVideoRoute.h"

#include "core/ResetRegistry.h"

// Pages of the video module that have landed.
const RouteMap &ZURMAVideoRoute::rows()
{
    static const QmlType detailPage{QStringLiteral("Zurma.Video"), QStringLiteral("VideoDetailPage")};
    static const QmlType fullScreenPlayer{QStringLiteral("Zurma.Player"), QStringLiteral("TarvoFullScreenPage")};
    // Two route names lead to the same detail page; each QmlType converts implicitly to a
    // RoutePage.
    static const RouteMap table = {
        {QStringLiteral("tv/tvPlayer"), detailPage},
        {QStringLiteral("fanschool/detail"), detailPage},
        {QStringLiteral("tarvo/fullScreen"), fullScreenPlayer},
    };
    return table;
}

ZURMAVideoRoute::ZURMAVideoRoute()
{
    // Touching the route table first puts its clearing hook ahead of the one added next.
    QURORoutes::instance().registerRoutesWithMap(rows());
    ResetRegistry::add([] { QURORoutes::instance().registerRoutesWithMap(rows()); });
}

ZURMAVideoRoute &ZURMAVideoRoute::instance()
{
    static ZURMAVideoRoute registrar;
    return registrar;
}
