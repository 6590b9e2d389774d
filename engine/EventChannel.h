#pragma once

#include "EncodableValue.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>

class BinaryMessenger;

// Sends events of a served stream to the listening end.
class EventSink
{
public:
    EventSink(BinaryMessenger *messenger, std::string name);
    void success(const EncodableValue &event) const;
    void error(const std::string &code, const std::string &message = {}) const;
    void endOfStream() const;

private:
    QPointer<BinaryMessenger> m_messenger;
    std::string m_name;
};

// Serving side of an event channel.
struct StreamHandler
{
    std::function<void(const EncodableValue &arguments, std::shared_ptr<EventSink> sink)> onListen;
    std::function<void(const EncodableValue &arguments)> onCancel;
};

// A named broadcast stream of events. Listeners subscribe with listen(); the
// first one makes the channel send "listen" to the other end, the last one to
// leave sends "cancel". A channel nobody serves stays silent.
class EventChannel
{
public:
    using Listener = std::function<void(const EncodableValue &event)>;
    using ErrorListener = std::function<void(const std::string &code, const std::string &message)>;

    EventChannel(BinaryMessenger *messenger, std::string name);
    ~EventChannel();
    EventChannel(const EventChannel &) = delete;
    EventChannel &operator=(const EventChannel &) = delete;

    // Returns a subscription id for cancel().
    int listen(Listener onEvent, ErrorListener onError = {});
    void cancel(int subscription);

    void setStreamHandler(StreamHandler handler);

private:
    void dispatch(const EncodableBytes &message);

    struct Subscription
    {
        Listener onEvent;
        ErrorListener onError;
    };

    QPointer<BinaryMessenger> m_messenger;
    std::string m_name;
    std::map<int, Subscription> m_subscriptions;
    int m_nextId = 1;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
