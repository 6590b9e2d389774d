#pragma once

#include "core/QmlType.h"

#include <QHash>
#include <QString>
#include <QUrl>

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

// The route table: route name -> page. Filled by the registrars at start-up.
class QURORoutes
{
public:
    static QURORoutes &instance();

    void registerRoutesWithMap(const RouteMap &map);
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
