#include "mine/UnreadMessages.h"

#include "core/Async.h"
#include "network/QUROUserInfoViewModel.h"

UnreadMessages *UnreadMessages::instance()
{
    static UnreadMessages unread;
    return &unread;
}

void UnreadMessages::refresh()
{
    const QString token = QUROUserInfoViewModel::shareInstance()->token();
    if (token.isEmpty()) {
        set(0);
        return;
    }
    async::then(m_client.unreadCount(), this, [this, token](const ServiceResult<int> &count) {
        if (count.ok() && QUROUserInfoViewModel::shareInstance()->token() == token)
            set(count.value());
    });
}

void UnreadMessages::set(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

#include "moc_UnreadMessages.cpp"
