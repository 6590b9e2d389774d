/*
 * Runs event streams over a messenger, with both the listening and the serving side in one class.
 * The first listen() installs a message handler and sends "listen"; the serving side answers by
 * giving its StreamHandler an EventSink, whose envelopes come back under the same channel name and
 * reach dispatch(). When the last subscription goes, the handler is removed and "cancel" is sent.
 */
#include "EventChannel.h"

#include "BinaryMessenger.h"
#include "MethodChannel.h"
#include "StandardMethodCodec.h"

EventSink::EventSink(BinaryMessenger *messenger, std::string name)
    : m_messenger(messenger)
    , m_name(std::move(name))
{
}

void EventSink::success(const EncodableValue &event) const
{
    if (m_messenger)
        m_messenger->send(m_name, StandardMethodCodec::instance().encodeSuccessEnvelope(event));
}

void EventSink::error(const std::string &code, const std::string &message) const
{
    if (m_messenger)
        m_messenger->send(m_name, StandardMethodCodec::instance().encodeErrorEnvelope(code, message));
}

void EventSink::endOfStream() const
{
    // The end of the stream is an empty message, without an envelope.
    if (m_messenger)
        m_messenger->send(m_name, {});
}

EventChannel::EventChannel(BinaryMessenger *messenger, std::string name)
    : m_messenger(messenger)
    , m_name(std::move(name))
{
}

EventChannel::~EventChannel()
{
    *m_alive = false;
    if (!m_subscriptions.empty() && m_messenger) {
        m_messenger->setMessageHandler(m_name, {});
        // The temporary MethodChannel may die at once, since the pending reply holds only copies
        // of the callbacks.
        MethodChannel(m_messenger, m_name).invokeMethod("cancel");
    }
}

int EventChannel::listen(Listener onEvent, ErrorListener onError)
{
    const int id = m_nextId++;
    const bool first = m_subscriptions.empty();
    m_subscriptions[id] = {std::move(onEvent), std::move(onError)};
    if (first && m_messenger) {
        // The handler captures this, and the messenger can outlive the channel. The weak pointer
        // expires with the channel's members, so a late message is not dispatched to a dead
        // object.
        std::weak_ptr<bool> alive = m_alive;
        m_messenger->setMessageHandler(m_name, [this, alive](const EncodableBytes &message,
                                                             BinaryMessenger::Reply reply) {
            reply({});
            if (alive.lock())
                dispatch(message);
        });
        MethodChannel(m_messenger, m_name).invokeMethod("listen");
    }
    return id;
}

void EventChannel::cancel(int subscription)
{
    // Only the removal that empties the map goes on. With ids 1 and 2, cancel(1) sends nothing and
    // cancel(2) sends "cancel"; repeating cancel(2) erases nothing and returns.
    if (!m_subscriptions.erase(subscription) || !m_subscriptions.empty() || !m_messenger)
        return;
    m_messenger->setMessageHandler(m_name, {});
    MethodChannel(m_messenger, m_name).invokeMethod("cancel");
}

void EventChannel::dispatch(const EncodableBytes &message)
{
    auto env = StandardMethodCodec::instance().decodeEnvelope(message);
    // Iterating over a copy also means that a listener cancelled by an earlier one still gets this
    // event, and one added meanwhile waits for the next.
    auto subscriptions = m_subscriptions; // a listener may cancel itself
    for (auto &[id, sub] : subscriptions) {
        if (env.kind == MethodEnvelope::Kind::Success && sub.onEvent)
            sub.onEvent(env.result);
        else if (env.kind == MethodEnvelope::Kind::Error && sub.onError)
            sub.onError(env.errorCode, env.errorMessage);
        else if (env.kind == MethodEnvelope::Kind::Malformed && sub.onError)
            sub.onError("malformed-event", env.decodeError);
    }
}

void EventChannel::setStreamHandler(StreamHandler handler)
{
    if (!m_messenger)
        return;
    // The handler captures copies rather than this, so the stream is still served after the
    // EventChannel object is gone. If the messenger dies, sinks hold a null pointer and send
    // nothing.
    QPointer<BinaryMessenger> messenger = m_messenger;
    std::string name = m_name;
    MethodChannel(m_messenger, m_name)
        .setMethodCallHandler([handler, messenger, name](const MethodCall &call, std::unique_ptr<MethodResult> result) {
            if (call.method == "listen") {
                if (handler.onListen)
                    handler.onListen(call.arguments, std::make_shared<EventSink>(messenger.data(), name));
                result->success();
            } else if (call.method == "cancel") {
                if (handler.onCancel)
                    handler.onCancel(call.arguments);
                result->success();
            } else {
                result->notImplemented();
            }
        });
}
