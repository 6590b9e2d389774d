#pragma once

#include "shell/QURORoutes.h"

// Route registrar of the main pages; also creates every registrar at start-up.
class QUROMainRoutes
{
public:
    static QUROMainRoutes &instance();
    static const RouteMap &rows();
    // Creates the video, main and mine registrars, in that order.
    static void instancePluginRoutes();

private:
    QUROMainRoutes();
};
