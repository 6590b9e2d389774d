#pragma once

#include "mine/Message.h"
#include "mine/RecordPage.h"

// The signed-in user's messages. Stateless: one function per endpoint.
class MessagesClient
{
public:
    using Page = RecordPage<Message>;
    using Entry = Page::Entry;

    static constexpr const char *kListPath = "/mes/queryMessageList";
    static constexpr const char *kUnreadPath = "/mes/queryUnreadCount";
    static constexpr const char *kReadPath = "/mes/readMessage";
    static constexpr const char *kReadAllPath = "/mes/readAllMessages";

    // One page, newest first; a message that cannot be read is left out.
    ServiceFuture<Page> page(int pageNum, int pageSize) const;
    // How many messages are unread (without the loading overlay).
    ServiceFuture<int> unreadCount() const;
    // Marks one message read; the unread count after it.
    ServiceFuture<int> markRead(const QString &messageId) const;
    // Marks every message read; the unread count after it.
    ServiceFuture<int> markAllRead() const;

    static ServiceResult<Page> pageFrom(const Json &body);
    static ServiceResult<int> unreadFrom(const Json &body);
};
