/*
 * Answers a view's questions about message rows, which the base class stores; a new role needs a
 * case in data() and a name in roleNames().
 */
#include "mine/MessageListModel.h"

#include <QHash>

QString MessageListModel::kindText(const QString &messageType)
{
    static const QHash<QString, QString> kinds{{QStringLiteral("medal"), QStringLiteral("徽章")},
                                               {QStringLiteral("coin"), QStringLiteral("祖尔玛币")}};
    // A type not in the table counts as a system notice: "coin" gives "祖尔玛币", "other" gives
    // "系统通知".
    return kinds.value(messageType, QStringLiteral("系统通知"));
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    const Entry entry = at(index.row());
    // A row without an entry yields an invalid value instead of a null dereference.
    if (!entry)
        return {};
    switch (role) {
    case TitleRole:
        return entry->title;
    case ContentRole:
        return entry->content;
    case TimeRole:
        return entry->createTime;
    case KindRole:
        return kindText(entry->messageType);
    case UnreadRole:
        return !entry->isRead();
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageListModel::roleNames() const
{
    return {{TitleRole, "title"}, {ContentRole, "content"}, {TimeRole, "time"}, {KindRole, "kind"}, {UnreadRole, "unread"}};
}

#include "moc_MessageListModel.cpp"
