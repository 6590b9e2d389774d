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
    const quint64 asked = m_generation;
    async::then(m_client.unreadCount(), this, [this, token, asked](const ServiceResult<int> &count) {
        // A count set meanwhile (a message read) is newer than this answer.
        if (count.ok() && asked == m_generation && QUROUserInfoViewModel::shareInstance()->token() == token)
            apply(count.value());
    });
}

void UnreadMessages::set(int count)
{
    ++m_generation;
    apply(count);
}

void UnreadMessages::apply(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

#include "moc_UnreadMessages.cpp"
