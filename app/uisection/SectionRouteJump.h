#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

// Opening named routes from section clicks.
namespace SectionRouteJump {

// The query parameters of `uri` as arguments.
QVariantMap queryArguments(const QUrl &uri);
// "quro://<host>/<name>?<arguments>", names and values percent-encoded.
QString routeUri(const QString &name, const QVariantMap &arguments = {});
// Opens `name` in the app when the route table holds it; false otherwise.
bool openKnownRoute(const QString &name, const QVariantMap &arguments = {});
// Opens `name` in the app, or hands its route URI to the bridge.
void openRoute(const QString &name, const QVariantMap &arguments = {});

} // namespace SectionRouteJump
