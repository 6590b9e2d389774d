#pragma once

#include "mine/MessageListModel.h"
#include "mine/MessagesClient.h"
#include "mine/PagedList.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The 消息中心 page: the service's messages for the user, newest first, a
// page at a time. Opening a message marks it read, which lowers the unread
// count of the personal centre's cell; "全部已读" reads them all.
class MessageCenterViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MessageListModel *items READ items CONSTANT)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY pagingChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)

public:
    static constexpr int kPageSize = 20;

    // Loads the first page.
    explicit MessageCenterViewModel(QObject *parent = nullptr);

    MessageListModel *items() { return &m_items; }
    LoadState *loadState() const { return m_loadState; }
    bool canLoadMore() const { return m_list.canLoadMore(); }
    int unreadCount() const;

    Q_INVOKABLE void reload();
    // The next page, when there is one and none is on its way.
    Q_INVOKABLE void loadMore();
    // The message was opened: read at once; unread again if the service refuses.
    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void readAll();

signals:
    void pagingChanged();
    void unreadCountChanged();

private:
    // Shows the row read, or unread again.
    void showRead(int row, bool read);
    void answered(const ServiceResult<int> &unread, const QString &failure, const std::function<void()> &undo);
    void sessionChanged();

    MessagesClient m_client;
    MessageListModel m_items;
    LoadState *m_loadState;
    PagedList<MessagesClient::Page, MessageListModel> m_list;
};
