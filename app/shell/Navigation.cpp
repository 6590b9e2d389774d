/*
 * Decides where a page move goes: to a Navigator inside the application or, through
 * QUROMethodChannel, to the host. The attached object finds its page's navigator afresh on each
 * call and passes it to the static forms, which do the work. Both open() and back() fall to the
 * host when the application cannot make the move, and the Outcome says which way was taken.
 */
#include "shell/Navigation.h"

#include "core/Config.h"
#include "core/Logging.h"
#include "shell/Navigator.h"
#include "shell/NavigatorMachine.h"
#include "shell/Platform.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QURORoutes.h"
#include "shell/QUROVantrelMessageCenter.h"

#include <QQuickItem>
#include <QUrl>

namespace {

// The first visual item at or above `object`.
const QQuickItem *itemOf(const QObject *object)
{
    // Starts with `object` itself, so a page that is an item is its own answer; a plain object is
    // resolved through its QObject parents.
    for (; object; object = object->parent())
        if (auto *item = qobject_cast<const QQuickItem *>(object))
            return item;
    return nullptr;
}

Navigator *carriedNavigator(const QQuickItem *item)
{
    // An item without a "navigator" property yields an invalid variant, which ends as null like a
    // property of another type.
    return qobject_cast<Navigator *>(item->property("navigator").value<QObject *>());
}

} // namespace

Navigation::Navigation(QObject *page)
    : QObject(page)
{
}

Navigator *Navigation::navigatorOf(const QObject *page)
{
    const QQuickItem *item = itemOf(page);
    // The walk begins at the parent, so a navigator carried by the page itself is not taken for
    // the one it sits on.
    for (const QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem())
        if (Navigator *navigator = carriedNavigator(p))
            return navigator;
    return QUROMethodChannel::instance()->rootNavigator();
}

Navigator *Navigation::current()
{
    if (auto *content = NavigatorMachine::sharedInstance().contentNavigator())
        return content;
    return QUROMethodChannel::instance()->rootNavigator();
}

Navigation::Outcome Navigation::open(Navigator *navigator, const QString &route, const QVariantMap &arguments)
{
    // Asked before the navigator is looked at: a route for the host goes out even when `navigator`
    // is null, and NoNavigator can only come from a route the application supports.
    if (!QURORoutes::instance().isSupportVantrelRouteJump(route)) {
        QUROMethodChannel::instance()->excuteJumpWithRoutePath(routeUri(route, arguments), arguments);
        return Outcome::SentToHost;
    }
    if (!navigator) {
        qCWarning(lcShell).noquote() << "no navigator for route" << route;
        return Outcome::NoNavigator;
    }
    navigator->push(route, arguments);
    return Outcome::Pushed;
}

Navigation::Outcome Navigation::back(Navigator *navigator)
{
    // pop() returns false when there is nothing to go back to, and that is what hands the move to
    // the host.
    if (navigator && navigator->pop())
        return Outcome::Popped;
    QUROMethodChannel::instance()->invokeListMethod(QStringLiteral("closeVantrelPages"),
                                                    {{QStringLiteral("arguments"), QStringLiteral("返回")}});
    return Outcome::SentToHost;
}

Navigation::Outcome Navigation::backShowingTopBar(Navigator *navigator)
{
    qCInfo(lcShell).noquote() << "点击返回键";
    // Posted before back(), so the notice goes out whether the page is popped or the host closes
    // the pages.
    if constexpr (messagecenter::isDeskTop)
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(
            QString::fromLatin1(messages::kDesktopPartGoBack));
    return back(navigator);
}

QString Navigation::routeUri(const QString &route, const QVariantMap &arguments)
{
    QString uri = Config::instance().routePrefix() + route;
    QStringList pairs;
    // The map is sorted by key, so the query order is fixed: {t: "a b", id: 7} gives
    // "?id=7&t=a%20b". Values pass through toString(), so a nested map comes out empty.
    for (auto it = arguments.cbegin(); it != arguments.cend(); ++it)
        pairs << QString::fromLatin1(QUrl::toPercentEncoding(it.key()) + '='
                                     + QUrl::toPercentEncoding(it.value().toString()));
    if (!pairs.isEmpty())
        uri += QLatin1Char('?') + pairs.join(QLatin1Char('&'));
    return uri;
}

Navigation::Outcome Navigation::open(const QString &route, const QVariantMap &arguments) const
{
    return open(navigator(), route, arguments);
}

Navigation::Outcome Navigation::back() const
{
    return back(navigator());
}

#include "moc_Navigation.cpp"
