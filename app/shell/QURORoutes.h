#pragma once

#include "core/QmlType.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

// A page served by the application: a QML type of a linked module, e.g.
// {"Zurma.Video", "VideoDetailPage"}. The page's root item has a
// `pageArguments` property (QVariantMap) and creates its own view model.
struct RoutePage
{
    RoutePage() = default;
    RoutePage(const QmlType &type)
        : component(type.url())
    {
    }
    // A component outside any module (test pages).
    RoutePage(QUrl url)
        : component(std::move(url))
    {
    }

    QUrl component;
};

using RouteMap = QHash<QString, RoutePage>;
// Route name -> QML type name of one module, as a feature declares its pages.
using FeatureRoutes = QList<std::pair<QString, QString>>;

// The route table: route name -> page. Each feature module adds its own
// pages when it registers (see FeatureModules).
class QURORoutes
{
public:
    static QURORoutes &instance();

    void registerRoutesWithMap(const RouteMap &map);
    // The pages of module `uri` (e.g. "Zurma.Video"); a type no linked
    // module provides is reported.
    void registerFeatureRoutes(const QString &uri, const FeatureRoutes &rows);
    bool isSupportVantrelRouteJump(const QString &name) const { return m_routes.contains(name); }
    const RoutePage *page(const QString &name) const;
    const RouteMap &routes() const { return m_routes; }

private:
    RouteMap m_routes;
};

// "quro://" + route host + "/app/fromVantrel".
namespace QURONativeRouteUtils {
QString getRoute();
}
