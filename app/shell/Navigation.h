#pragma once

#include "shell/Navigator.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// How pages move: the navigator a page sits on, opening a route there and
// going back. Attached in QML (`page.Navigation.back()`); view models use the
// static forms with the navigator their page hands them.
class Navigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigation is an attached property")
    QML_ATTACHED(Navigation)
    // Read when asked (pages move between views), so not for bindings.
    Q_PROPERTY(Navigator *navigator READ navigator)

public:
    // What a move did.
    enum class Outcome { Pushed, Popped, SentToHost, NoNavigator };
    Q_ENUM(Outcome)

    explicit Navigation(QObject *page);
    static Navigation *qmlAttachedProperties(QObject *page) { return new Navigation(page); }

    // The navigator of the nearest enclosing view that carries one, else the
    // root navigator (null when there is none).
    static Navigator *navigatorOf(const QObject *page);
    // Where pages open when no page asks: the content navigator, else the root.
    static Navigator *current();

    // A route the route table holds opens on `navigator`; any other goes to
    // the host as its route URI.
    static Outcome open(Navigator *navigator, const QString &route, const QVariantMap &arguments = {});
    // One page back on `navigator`; on its first page, or without one, the
    // host closes the pages.
    static Outcome back(Navigator *navigator);
    // back() from a page that hid the home top bar: on the desktop the bar
    // shows again first.
    static Outcome backShowingTopBar(Navigator *navigator);
    // Route prefix + `route` + the arguments as a percent-encoded query.
    static QString routeUri(const QString &route, const QVariantMap &arguments = {});

    Navigator *navigator() const { return navigatorOf(parent()); }
    Q_INVOKABLE Navigation::Outcome open(const QString &route, const QVariantMap &arguments = {}) const;
    Q_INVOKABLE Navigation::Outcome back() const;
};
