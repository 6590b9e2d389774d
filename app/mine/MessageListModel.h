#pragma once

#include "core/SharedRowList.h"
#include "mine/Message.h"

#include <QtQml/qqmlregistration.h>

// The messages a page shows, newest first; a message read changes in place.
class MessageListModel : public SharedRowList<Message, &Message::messageId>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by MessageCenterViewModel")

public:
    enum Role { TitleRole = Qt::UserRole + 1, ContentRole, TimeRole, KindRole, UnreadRole };

    using SharedRowList::SharedRowList;

    // "系统通知", "徽章" or "祖尔玛币" for the message's kind.
    static QString kindText(const QString &messageType);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
