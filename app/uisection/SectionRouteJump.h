#pragma once

#include <QUrl>
#include <QVariantMap>

class QString;

// Opening named routes from section clicks.
namespace SectionRouteJump {

// The query parameters of `uri` as arguments.
QVariantMap queryArguments(const QUrl &uri);
// Opens `name` in the app when the route table holds it; false otherwise.
bool openKnownRoute(const QString &name, const QVariantMap &arguments = {});

} // namespace SectionRouteJump
