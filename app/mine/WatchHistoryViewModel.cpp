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
    , m_list(this, m_items, m_loadState, QStringLiteral("历史记录"), kPageSize,
             [this](int page, int size) { return m_client.page(page, size); }, [this] { emit pagingChanged(); })
{
    connect(m_loadState, &LoadState::retryRequested, this, &WatchHistoryViewModel::reload);
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this, &WatchHistoryViewModel::sessionChanged);
    reload();
}

void WatchHistoryViewModel::sessionChanged()
{
    if (m_list.stale())
        reload();
}

void WatchHistoryViewModel::reload()
{
    m_list.reload();
}

void WatchHistoryViewModel::loadMore()
{
    m_list.loadMore();
}

void WatchHistoryViewModel::rowsMoved()
{
    m_list.settle();
    emit pagingChanged();
}

void WatchHistoryViewModel::forget(int row)
{
    const auto entry = m_items.at(row);
    if (!entry)
        return;
    m_items.remove(row);
    m_list.paging().adjustTotal(-1);
    rowsMoved();
    const quint64 round = m_list.round();
    async::then(m_client.forget(entry->alyId), this, [this, entry, row, round](const ServiceResult<Done> &result) {
        if (result.ok())
            return;
        tell(result.error(), QStringLiteral("删除失败，请稍后再试"));
        if (round != m_list.round() || m_items.contains(entry->alyId))
            return;
        m_items.insert(row, entry);
        m_list.paging().adjustTotal(1);
        rowsMoved();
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
        m_list.clear();
    });
}

void WatchHistoryViewModel::setClearing(bool clearing)
{
    if (m_clearing == clearing)
        return;
    m_clearing = clearing;
    emit clearingChanged();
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
