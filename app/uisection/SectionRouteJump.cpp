/*
 * Turns a link's query into route arguments and opens routes the table supports.
 */
#include "uisection/SectionRouteJump.h"

#include "shell/Navigation.h"
#include "shell/QURORoutes.h"

#include <QUrlQuery>

namespace SectionRouteJump {

QVariantMap queryArguments(const QUrl &uri)
{
    QVariantMap arguments;
    const auto pairs = QUrlQuery(uri).queryItems(QUrl::FullyDecoded);
    for (const auto &[key, value] : pairs)
        arguments.insert(key, value);
    return arguments;
}

bool openKnownRoute(const QString &name, const QVariantMap &arguments)
{
    // Nothing has been opened when this returns false, so the caller can still try another way.
    if (!QURORoutes::instance().isSupportVantrelRouteJump(name))
        return false;
    Navigation::open(Navigation::current(), name, arguments);
    return true;
}

} // namespace SectionRouteJump
