/*
 * Carries byte messages between two paired ends through Qt's event queue. send() posts a call to
 * the peer's deliver(), which looks up the channel's handler and gives it a reply function that
 * posts the answer back to the sender. Each end refers to the other by QPointer only, so neither
 * owns its peer.
 */
#include "BinaryMessenger.h"

#include <QMetaObject>

BinaryMessenger::BinaryMessenger(QObject *parent)
    : QObject(parent)
{
}

void BinaryMessenger::connectPair(BinaryMessenger *a, BinaryMessenger *b)
{
    a->m_peer = b;
    b->m_peer = a;
}

void BinaryMessenger::send(const std::string &channel, const EncodableBytes &message, Reply onReply)
{
    QPointer<BinaryMessenger> self(this);
    // Replies travel back to this end, queued, and are dropped if it is gone.
    Reply reply = [self, onReply](const EncodableBytes &answer) {
        if (!onReply || !self)
            return;
        QMetaObject::invokeMethod(
            self.data(), [self, onReply, answer] {
                if (self)
                    onReply(answer);
            },
            Qt::QueuedConnection);
    };
    QPointer<BinaryMessenger> peer = m_peer;
    // Without a peer the caller still gets an empty answer, queued like a real one. If the peer
    // dies after this point but before delivery, onReply never runs.
    if (!peer) {
        reply({});
        return;
    }
    QMetaObject::invokeMethod(
        peer.data(), [peer, channel, message, reply] {
            if (peer)
                peer->deliver(channel, message, reply);
        },
        Qt::QueuedConnection);
}

void BinaryMessenger::deliver(const std::string &channel, const EncodableBytes &message, Reply reply)
{
    auto it = m_handlers.find(channel);
    if (it == m_handlers.end()) {
        reply({});
        return;
    }
    // Calling the stored function in place would let setMessageHandler() destroy its captures
    // while it runs.
    Handler handler = it->second; // the handler may replace itself
    handler(message, std::move(reply));
}

void BinaryMessenger::setMessageHandler(const std::string &channel, Handler handler)
{
    if (handler)
        m_handlers[channel] = std::move(handler);
    else
        m_handlers.erase(channel);
}

bool BinaryMessenger::hasHandler(const std::string &channel) const
{
    return m_handlers.count(channel) != 0;
}

#include "moc_BinaryMessenger.cpp"
