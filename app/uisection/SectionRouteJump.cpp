#include "uisection/SectionRouteJump.h"

#include "core/Config.h"
#include "core/Logging.h"
#include "shell/Navigator.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QURORoutes.h"
#include "uisection/SectionJumps.h"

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

QString routeUri(const QString &name, const QVariantMap &arguments)
{
    QString uri = Config::instance().routePrefix() + name;
    QStringList pairs;
    for (auto it = arguments.cbegin(); it != arguments.cend(); ++it)
        pairs << QString::fromLatin1(QUrl::toPercentEncoding(it.key()) + '='
                                     + QUrl::toPercentEncoding(it.value().toString()));
    if (!pairs.isEmpty())
        uri += QLatin1Char('?') + pairs.join(QLatin1Char('&'));
    return uri;
}

bool openKnownRoute(const QString &name, const QVariantMap &arguments)
{
    if (!QURORoutes::instance().isSupportVantrelRouteJump(name))
        return false;
    Navigator *navigator = SectionJumps::navigator();
    if (!navigator) {
        qCWarning(lcSection).noquote() << "no navigator for route" << name;
        return true;
    }
    navigator->push(name, arguments);
    return true;
}

void openRoute(const QString &name, const QVariantMap &arguments)
{
    if (!openKnownRoute(name, arguments))
        QUROMethodChannel::instance()->excuteJumpWithRoutePath(routeUri(name, arguments), arguments);
}

} // namespace SectionRouteJump
