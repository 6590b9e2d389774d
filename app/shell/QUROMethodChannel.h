#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class BinaryMessenger;
class MethodChannel;
class MethodResult;
#include "shell/Navigator.h"
class QQmlEngine;
class QJSEngine;
struct MethodCall;

// The bridge to the native host on "zurmatv.app.channel": calls from the
// host, and every route the application does not serve itself. On the
// desktop outgoing routes become messages to the home page instead.
class QUROMethodChannel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Navigator *rootNavigator READ rootNavigator WRITE setRootNavigator NOTIFY rootNavigatorChanged)

public:
    static constexpr char kChannelName[] = "zurmatv.app.channel";

    static QUROMethodChannel *instance();
    static QUROMethodChannel *create(QQmlEngine *, QJSEngine *);
    ~QUROMethodChannel() override;

    // The navigation context: the root navigator of the application.
    Navigator *rootNavigator() const { return m_root; }
    void setRootNavigator(Navigator *navigator);

    // Serves the channel on this messenger end.
    void attach(BinaryMessenger *messenger);

    void handelCall(const MethodCall &call, std::unique_ptr<MethodResult> result);
    void excuteJumpWithRoutePath(const QString &route, const QVariantMap &arguments = {});
    void invokeListMethod(const QString &method, const QVariantMap &arguments = {});

    // Route URI dispatch: an in-app page on `navigator`, or the host.
    Q_INVOKABLE void verificationExecuteJumpPage(Navigator *navigator, const QString &url);
    // A tap on an item carrying a route URI.
    Q_INVOKABLE void tapRouteUri(Navigator *navigator, const QString &url);
    Q_INVOKABLE void excuteJumpVideoPlayDetailToVantrel(Navigator *navigator, const QString &id,
                                                        const QString &jumpUrl, const QString &skipType);
    Q_INVOKABLE void excuteJumpVideoPlayDetailToNative(const QString &id, const QString &jumpUrl,
                                                       const QString &skipType);

signals:
    void rootNavigatorChanged();

private:
    explicit QUROMethodChannel(QObject *parent = nullptr);
    void pushReplacement(const QVariantMap &arguments);

    QPointer<Navigator> m_root;
    std::unique_ptr<MethodChannel> m_channel;
};
