#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

// A page served by the application: its QML component. The page's root item
// has a `pageArguments` property (QVariantMap) and creates its own view model.
struct RoutePage
{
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

// Address of a page component inside a feature's QML module,
// e.g. pageUrl("Zurma/Search", "QUROSearchPage.qml").
QUrl pageUrl(const char *modulePath, const char *file);

// "quro://" + route host + "/app/fromVantrel".
namespace QURONativeRouteUtils {
QString getRoute();
}
