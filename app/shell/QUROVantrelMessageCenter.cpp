/*
 * Delivers named messages to the callbacks registered under that name, on the caller's stack.
 * Posted notifications and events of the medal-wear channel both end in forward(), which either
 * queues the message while delivery is held or calls the listeners at once. hold() and release()
 * bracket the queueing, and release() sends the queued messages through forward() again.
 */
#include "shell/QUROVantrelMessageCenter.h"

#include "core/Logging.h"
#include "core/ResetRegistry.h"
#include "ChannelValues.h"

#include "Engine.h"
#include "EventChannel.h"

#include <QQmlEngine>

#include <exception>
#include <utility>

QUROVantrelMessageCenter::QUROVantrelMessageCenter(QObject *parent)
    : QObject(parent)
{
    // With no engine yet, the channel stays unattached until attachEventChannel() is called.
    if (auto *engine = Engine::current())
        attachEventChannel(engine->appMessenger());
}

QUROVantrelMessageCenter::~QUROVantrelMessageCenter() = default;

QUROVantrelMessageCenter *QUROVantrelMessageCenter::shareInstance()
{
    static auto *center = [] {
        auto *created = new QUROVantrelMessageCenter;
        // A reset drops listeners, the hold and queued messages, but leaves the event channel
        // attached.
        ResetRegistry::add([created] {
            created->m_listeners.clear();
            created->m_held = false;
            created->m_waiting.clear();
        });
        return created;
    }();
    return center;
}

QUROVantrelMessageCenter *QUROVantrelMessageCenter::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(shareInstance(), QQmlEngine::CppOwnership);
    return shareInstance();
}

void QUROVantrelMessageCenter::attachEventChannel(BinaryMessenger *messenger)
{
    // Attaching again replaces the previous channel object, which is destroyed by the assignment.
    m_events = std::make_unique<EventChannel>(messenger, messages::kMedalWearChannel);
    m_events->listen([this](const EncodableValue &event) {
        // An event that is not a map becomes an empty one, so its message name is empty.
        forward(channelvalues::toVariant(event).toMap());
    });
}

void QUROVantrelMessageCenter::registerMessage(const QString &name, Listener listener)
{
    m_listeners[name].push_back(std::move(listener));
}

// Drops every listener of the name; there is no way to remove a single one.
void QUROVantrelMessageCenter::removeMessage(const QString &name)
{
    m_listeners.remove(name);
}

void QUROVantrelMessageCenter::vantrelPostNotification(const QString &name, const QVariantMap &body)
{
    forward({{QStringLiteral("messageName"), name}, {QStringLiteral("body"), body}});
}

void QUROVantrelMessageCenter::hold()
{
    m_held = true;
}

void QUROVantrelMessageCenter::release()
{
    // The flag must fall before the loop, or forward() would queue each message again.
    m_held = false;
    // The queue is moved out first because a listener may call hold() during delivery. If the
    // first of three messages does so, the other two go back into the emptied m_waiting while this
    // loop runs on its own list.
    const std::vector<QVariantMap> waiting = std::exchange(m_waiting, {});
    for (const QVariantMap &message : waiting)
        forward(message);
}

void QUROVantrelMessageCenter::forward(const QVariantMap &message)
{
    // Listeners are looked up at delivery, so one registered during the hold still gets the queued
    // message.
    if (m_held) {
        m_waiting.push_back(message);
        return;
    }
    qCInfo(lcShell).noquote() << "开始分发消息：" << message;
    const QString name = message.value(QStringLiteral("messageName")).toString();
    const QVariantMap body = message.value(QStringLiteral("body")).toMap();
    auto it = m_listeners.constFind(name);
    if (it == m_listeners.constEnd())
        return;
    qCInfo(lcShell).noquote() << name + QStringLiteral("存在，准备执行消息队列");
    // Listeners may register or remove names while being called.
    const std::vector<Listener> listeners = it.value();
    // A listener removed during this loop is still called for this message; one added waits for
    // the next.
    for (const auto &listener : listeners) {
        const QVariantMap copy = body; // each listener gets its own body
        try {
            listener(copy);
        } catch (const std::exception &e) {
            qCWarning(lcShell).noquote() << "消息处理失败：" << name << e.what();
            // Leaves this forward() only, so release() goes on with its next message.
            return; // a failing listener stops this delivery
        }
    }
}

#include "moc_QUROVantrelMessageCenter.cpp"
