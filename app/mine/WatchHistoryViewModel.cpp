#include "mine/WatchHistoryViewModel.h"

#include "core/Async.h"
#include "core/LoadingOverlay.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/Navigation.h"
#include "shell/QUROMethodChannel.h"
#include "uisection/QUROGlobalSectionTemplateProgrammeViewModel.h"

WatchHistoryViewModel::WatchHistoryViewModel(QObject *parent)
    : QObject(parent)
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, &WatchHistoryViewModel::reload);
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this, &WatchHistoryViewModel::sessionChanged);
    reload();
}

void WatchHistoryViewModel::sessionChanged()
{
    if (QUROUserInfoViewModel::shareInstance()->token() != m_token)
        reload();
}

void WatchHistoryViewModel::reload()
{
    const quint64 round = ++m_round;
    m_loadingMore = false;
    m_token = QUROUserInfoViewModel::shareInstance()->token();
    if (m_token.isEmpty()) {
        // Nobody to ask for: nothing of the last user stays.
        m_items.reset({});
        m_paging.setTotal(0);
        m_loadState->setEmpty();
        emit pagingChanged();
        return;
    }
    m_loadState->setLoading();
    async::then(m_client.page(1, kPageSize), this, [this, round](const ServiceResult<PlayHistoryClient::Page> &page) {
        if (round == m_round)
            pageArrived(true, page);
    });
}

void WatchHistoryViewModel::loadMore()
{
    if (m_loadingMore || !canLoadMore() || m_loadState->status() == LoadState::Loading)
        return;
    m_loadingMore = true;
    const quint64 round = m_round;
    async::then(m_client.page(m_paging.nextPage(m_items.rowCount()), kPageSize), this,
                [this, round](const ServiceResult<PlayHistoryClient::Page> &page) {
                    if (round != m_round)
                        return;
                    m_loadingMore = false;
                    pageArrived(false, page);
                });
}

void WatchHistoryViewModel::pageArrived(bool first, const ServiceResult<PlayHistoryClient::Page> &page)
{
    if (!page.ok()) {
        // A later page that failed leaves the rows shown; scrolling asks again.
        if (first)
            m_loadState->setFailed(QStringLiteral("历史记录"), page.error());
        return;
    }
    const int before = m_items.rowCount();
    if (first)
        m_items.reset(page.value().entries);
    else
        m_items.appendNew(page.value().entries);
    // A page that brought nothing new ends the list, whatever the total says.
    const bool stalled = !first && m_items.rowCount() == before;
    m_paging.setTotal(stalled ? m_items.rowCount() : page.value().total);
    syncEmpty();
    emit pagingChanged();
}

void WatchHistoryViewModel::forget(int row)
{
    const auto entry = m_items.at(row);
    if (!entry)
        return;
    m_items.remove(row);
    m_paging.adjustTotal(-1);
    syncEmpty();
    emit pagingChanged();
    const quint64 round = m_round;
    async::then(m_client.forget(entry->alyId), this, [this, entry, row, round](const ServiceResult<Done> &result) {
        if (result.ok())
            return;
        tell(result.error(), QStringLiteral("删除失败，请稍后再试"));
        if (round != m_round || m_items.contains(entry->alyId))
            return;
        m_items.insert(row, entry);
        m_paging.adjustTotal(1);
        syncEmpty();
        emit pagingChanged();
    });
}

void WatchHistoryViewModel::clearAll()
{
    if (m_clearing || m_items.rowCount() == 0)
        return;
    setClearing(true);
    async::then(m_client.clear(), this, [this](const ServiceResult<Done> &result) {
        setClearing(false);
        if (!result.ok()) {
            tell(result.error(), QStringLiteral("清空失败，请稍后再试"));
            return;
        }
        ++m_round; // a page on its way belongs to the history that went
        m_loadingMore = false;
        m_items.reset({});
        m_paging.setTotal(0);
        syncEmpty();
        emit pagingChanged();
    });
}

void WatchHistoryViewModel::setClearing(bool clearing)
{
    if (m_clearing == clearing)
        return;
    m_clearing = clearing;
    emit clearingChanged();
}

void WatchHistoryViewModel::syncEmpty()
{
    // A failed load stays failed until it is loaded again.
    if (m_loadState->isFailed())
        return;
    if (m_items.rowCount() == 0 && !canLoadMore())
        m_loadState->setEmpty();
    else
        m_loadState->setLoaded();
}

void WatchHistoryViewModel::open(int row) const
{
    const auto entry = m_items.at(row);
    if (!entry)
        return;
    // A programme's episode resumes on its detail page; a lesson opens as one.
    using Programme = QUROGlobalSectionTemplateProgrammeViewModel;
    const char *skipType = entry->bundleType == 1 ? Programme::kKnowledgeSkipType : Programme::kProgrammeSkipType;
    QUROMethodChannel::instance()->excuteJumpVideoPlayDetailToVantrel(Navigation::current(), entry->videoId, {},
                                                                      QString::fromLatin1(skipType));
}

void WatchHistoryViewModel::tell(const NetworkException &error, const QString &text)
{
    if (!error.noReply())
        LoadingOverlay::instance()->showToast(text);
}

#include "moc_WatchHistoryViewModel.cpp"
