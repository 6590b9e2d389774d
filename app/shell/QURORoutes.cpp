/*
 * Keeps the process-wide table from route name to page and builds the address of the native route.
 * Modules merge their rows in, either as a ready map or as type names of one module, and page()
 * looks a name up. Rows share one hash, so a later row with the same name replaces the earlier
 * one.
 */
#include "shell/QURORoutes.h"

#include "core/Config.h"
#include "core/Logging.h"
#include "core/ResetRegistry.h"
#include "core/UnknownName.h"

QURORoutes &QURORoutes::instance()
{
    // The outer static runs the lambda once, so the clearing hook is added a single time, on first
    // use.
    static QURORoutes &routes = []() -> QURORoutes & {
        static QURORoutes created;
        // Feature modules add their rows again after this (their hooks come later).
        ResetRegistry::add([] { created.m_routes.clear(); });
        return created;
    }();
    return routes;
}

void QURORoutes::registerRoutesWithMap(const RouteMap &map)
{
    for (auto it = map.begin(); it != map.end(); ++it)
        m_routes.insert(it.key(), it.value());
}

void QURORoutes::registerFeatureRoutes(const QString &uri, const FeatureRoutes &rows)
{
    for (const auto &[name, typeName] : rows) {
        const QmlType type{uri, typeName};
        // A missing type is only reported; its row is still inserted, so page() finds it.
        if (!type.exists())
            UnknownName::report(lcShell(), QStringLiteral("route \"%1\": no linked module provides %2.%3")
                                               .arg(name, type.uri, type.name));
        m_routes.insert(name, RoutePage(type));
    }
}

// Returns null for an unknown name. The pointer goes into the hash, so don't keep it across a
// registration or a reset.
const RoutePage *QURORoutes::page(const QString &name) const
{
    auto it = m_routes.constFind(name);
    return it == m_routes.constEnd() ? nullptr : &it.value();
}

QString QURONativeRouteUtils::getRoute()
{
    QString path = QStringLiteral("app/fromVantrel");
    // Without the slash the host and "app" would run together.
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return QStringLiteral("quro://") + Config::instance().routeHost + path;
}
