#pragma once

#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

class BinaryMessenger;
class EventChannel;
class QQmlEngine;
class QJSEngine;

// Message names of the desktop navigation bus.
namespace messages {
inline constexpr char kDesktopRoute[] = "kVantrel_Desktop_route_key";
inline constexpr char kDesktopNotFound[] = "kVantrel_Desktop_notfound_key";
inline constexpr char kDesktopLoginTip[] = "kVantrel_Desktop_login_tip_key";
inline constexpr char kDesktopPartGoBack[] = "kVantrel_Desktop_part_goback";
inline constexpr char kVideoStop[] = "kVideoStop";
inline constexpr char kDesktopFullscreen[] = "desktop_fullscreen";
inline constexpr char kMedalWearChannel[] = "zurmatv.app.channel/eventMedalWear";
} // namespace messages

// In-process publish/subscribe hub keyed by message name. Delivery is
// synchronous and in registration order; every listener gets its own copy
// of the body. Events of the medal-wear event channel are forwarded too.
class QUROVantrelMessageCenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Listener = std::function<void(const QVariantMap &body)>;

    static QUROVantrelMessageCenter *shareInstance();
    static QUROVantrelMessageCenter *create(QQmlEngine *, QJSEngine *);
    ~QUROVantrelMessageCenter() override;

    void registerMessage(const QString &name, Listener listener);
    Q_INVOKABLE void removeMessage(const QString &name);
    Q_INVOKABLE void vantrelPostNotification(const QString &name, const QVariantMap &body = {});

    // Forwards a {"messageName", "body"} message to the listeners.
    void forward(const QVariantMap &message);

    // From hold() to release(), messages wait, in order, for the listeners
    // of the root view that is still loading; release() delivers them.
    void hold();
    void release();

    // Subscribes to the medal-wear event channel on this messenger end.
    void attachEventChannel(BinaryMessenger *messenger);

    bool isRegistered(const QString &name) const { return m_listeners.contains(name); }

private:
    explicit QUROVantrelMessageCenter(QObject *parent = nullptr);

    QHash<QString, std::vector<Listener>> m_listeners;
    bool m_held = false;
    std::vector<QVariantMap> m_waiting;
    std::unique_ptr<EventChannel> m_events;
};
