/*
 * Keeps a paged list of messages and the shared unread count in step with the service. Opening a
 * message or reading all changes the rows and the count first and sends the request afterwards.
 * The answer then ends in answered(), which takes over the service's count or undoes the rows. The
 * round number of the list ties an undo to the rows it was made for.
 */
#include "mine/MessageCenterViewModel.h"

#include "core/Async.h"
#include "core/LoadingOverlay.h"
#include "mine/UnreadMessages.h"
#include "network/QUROUserInfoViewModel.h"

#include <memory>

// m_list is built from m_items and m_loadState, so both must stay declared before it in the class.
MessageCenterViewModel::MessageCenterViewModel(QObject *parent)
    : QObject(parent)
    , m_loadState(new LoadState(this))
    , m_list(this, m_items, m_loadState, QStringLiteral("消息"), kPageSize,
             [this](int page, int size) { return m_client.page(page, size); }, [this] { emit pagingChanged(); })
{
    connect(m_loadState, &LoadState::retryRequested, this, &MessageCenterViewModel::reload);
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this,
            &MessageCenterViewModel::sessionChanged);
    connect(UnreadMessages::instance(), &UnreadMessages::countChanged, this, &MessageCenterViewModel::unreadCountChanged);
    reload();
}

int MessageCenterViewModel::unreadCount() const
{
    return UnreadMessages::instance()->count();
}

void MessageCenterViewModel::sessionChanged()
{
    // The signal alone is no reason to load again; only a token other than the one last loaded
    // with is.
    if (m_list.stale())
        reload();
}

void MessageCenterViewModel::reload()
{
    m_list.reload();
    // The count the cell shows follows what this page shows.
    UnreadMessages::instance()->refresh();
}

void MessageCenterViewModel::loadMore()
{
    m_list.loadMore();
}

void MessageCenterViewModel::showRead(int row, bool read)
{
    const auto entry = m_items.at(row);
    if (!entry || entry->isRead() == read)
        return;
    // The change is made on a copy that replaces the row, so whoever holds the old record, such as
    // entry in open(), sees it unchanged.
    auto changed = std::make_shared<Message>(*entry);
    changed->readStatus = read ? 1 : 0;
    m_items.replace(row, changed);
}

void MessageCenterViewModel::open(int row)
{
    const auto entry = m_items.at(row);
    // A message already read sends nothing, so opening it twice cannot lower the count twice.
    if (!entry || entry->isRead())
        return;
    showRead(row, true);
    // A guess until the answer comes: 5 becomes 4, and 0 stays 0.
    UnreadMessages::instance()->set(qMax(0, unreadCount() - 1));
    const quint64 round = m_list.round();
    const QString id = entry->messageId;
    async::then(m_client.markRead(id), this, [this, round, id](const ServiceResult<int> &unread) {
        answered(unread, QStringLiteral("标记已读失败，请稍后再试"), [this, round, id] {
            // A reload since then has started a new round, and its rows are not this call's to
            // undo.
            if (round != m_list.round())
                return;
            // Searched by id, not by the row number of the click.
            for (int r = 0; r < m_items.rowCount(); ++r)
                if (m_items.at(r)->messageId == id)
                    showRead(r, false);
        });
    });
}

void MessageCenterViewModel::readAll()
{
    QList<int> unreadRows;
    for (int row = 0; row < m_items.rowCount(); ++row)
        if (!m_items.at(row)->isRead())
            unreadRows << row;
    // Unread messages may sit on pages not loaded yet, so a count above 0 sends the request even
    // when the rows shown are all read.
    if (unreadRows.isEmpty() && unreadCount() == 0)
        return;
    for (int row : unreadRows)
        showRead(row, true);
    UnreadMessages::instance()->set(0);
    const quint64 round = m_list.round();
    async::then(m_client.markAllRead(), this, [this, round, unreadRows](const ServiceResult<int> &unread) {
        answered(unread, QStringLiteral("全部已读失败，请稍后再试"), [this, round, unreadRows] {
            if (round != m_list.round())
                return;
            // Only the rows this call changed go back; those read before it stay read.
            for (int row : unreadRows)
                showRead(row, false);
        });
    });
}

// The service's count wins; a refusal puts the rows back and asks it again.
void MessageCenterViewModel::answered(const ServiceResult<int> &unread, const QString &failure,
                                      const std::function<void()> &undo)
{
    if (unread.ok()) {
        UnreadMessages::instance()->set(unread.value());
        return;
    }
    // An error without a reply shows no toast, but the rows are still put back.
    if (!unread.error().noReply())
        LoadingOverlay::instance()->showToast(failure);
    undo();
    UnreadMessages::instance()->refresh();
}

#include "moc_MessageCenterViewModel.cpp"
