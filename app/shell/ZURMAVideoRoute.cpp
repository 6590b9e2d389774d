#include "shell/ZURMAVideoRoute.h"

// Pages of the video module that have landed.
const RouteMap &ZURMAVideoRoute::rows()
{
    static const RouteMap table = {
        {QStringLiteral("tv/tvPlayer"), {pageUrl("Zurma/Video", "VideoDetailPage.qml")}},
        {QStringLiteral("fanschool/detail"), {pageUrl("Zurma/Video", "VideoDetailPage.qml")}},
    };
    return table;
}

ZURMAVideoRoute::ZURMAVideoRoute()
{
    QURORoutes::instance().registerRoutesWithMap(rows());
}

ZURMAVideoRoute &ZURMAVideoRoute::instance()
{
    static ZURMAVideoRoute registrar;
    return registrar;
}
