#pragma once

#include "EncodableValue.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <unordered_map>

// One end of a message pipe between App and the host. Messages sent on one
// end reach the handler registered under the channel name on the other end.
// Delivery and replies are queued on the GUI thread, never run inside the
// sender's stack. A channel with no handler answers with an empty reply.
class BinaryMessenger : public QObject
{
    Q_OBJECT

public:
    using Reply = std::function<void(const EncodableBytes &)>;
    using Handler = std::function<void(const EncodableBytes &message, Reply reply)>;

    explicit BinaryMessenger(QObject *parent = nullptr);

    // Connects two ends to each other.
    static void connectPair(BinaryMessenger *a, BinaryMessenger *b);

    void send(const std::string &channel, const EncodableBytes &message, Reply onReply = {});
    // An empty handler removes the channel's handler.
    void setMessageHandler(const std::string &channel, Handler handler);
    bool hasHandler(const std::string &channel) const;

private:
    void deliver(const std::string &channel, const EncodableBytes &message, Reply reply);

    QPointer<BinaryMessenger> m_peer;
    std::unordered_map<std::string, Handler> m_handlers;
};
