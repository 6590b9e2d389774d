/*
 * Loads a programme page: one request brings the episode, and the lists around it follow from its
 * fields. Results go to the page's store, while m_currentInfo keeps the episode for the getters
 * and later requests. Shared records are not altered in place; toggling the favourite swaps in a
 * copy, both here and in the store.
 */
#include "video/NormalViewProxy.h"

#include "core/Async.h"
#include "network/QUROUserInfoViewModel.h"

QFuture<VideoInfoPtr> NormalViewProxy::loadVideoInfo(const QString &id)
{
    return async::then(m_repository.loadVideoInfo(id), this, [this](const ServiceResult<VideoInfoPtr> &detail) {
        if (detail.ok()) {
            m_currentInfo = detail.value();
            m_store->setVideoInfo(m_currentInfo);
            requestPlayAddress(m_currentInfo);
        }
        // Runs after a failure too, but sends nothing if no episode was ever loaded. The caller
        // doesn't wait for the lists.
        loadSurroundings();
        return m_store->videoInfo();
    });
}

void NormalViewProxy::loadSurroundings()
{
    if (!m_currentInfo)
        return;
    // Episodes and extras are requested independently, so either can arrive first or fail without
    // affecting the other.
    async::then(m_repository.loadSelectedWorks(*m_currentInfo), this, [this](const ServiceResult<VideoInfoList> &works) {
        if (works.ok())
            m_store->setSelectedWorks(works.value());
    });
    async::then(m_repository.loadSurrounding(*m_currentInfo), this, [this](const ServiceResult<VideoInfoList> &videos) {
        if (videos.ok())
            m_store->setSurroundingVideos(videos.value());
    });
    // Play qualities need the alyId, and the recommendations are skipped along with them when it
    // is missing.
    if (!m_currentInfo->alyId)
        return;
    fetchVideoPlayClarity(*m_currentInfo->alyId);
    loadRecommendData(m_currentInfo);
}

// Builds the right-hand list from two answers requested one after the other. It is stored only
// when both succeed, so a failure of either keeps the previous list. info must not be null.
void NormalViewProxy::loadRecommendData(const VideoInfoPtr &info)
{
    async::then(m_repository.loadWatchEveryDay(*info), this, [this, info](const ServiceResult<VideoInfoList> &watch) {
        if (!watch.ok())
            return;
        async::then(m_repository.loadHistoryShows(*info), this, [this, watch](const ServiceResult<ItemRecommendList> &history) {
            if (!history.ok())
                return;
            // A non-member with 2 daily videos and 1 earlier season gets 6 entries: VIP card,
            // heading, 2 videos, heading, season. A heading is added only when items follow it.
            RightItemList items;
            if (!isVip())
                items.append(m_openVip);
            if (!watch.value().isEmpty()) {
                items.append(m_mayLike);
                for (const VideoInfoPtr &video : watch.value())
                    items.append(video);
            }
            if (!history.value().isEmpty()) {
                items.append(m_preProgramme);
                for (const ItemRecommendPtr &show : history.value())
                    items.append(show);
            }
            m_store->setRightItems(std::move(items));
            // Set even when empty, which clears the seasons of the episode shown before.
            m_store->setHistoryShows(history.value());
        });
    });
}

QFuture<bool> NormalViewProxy::toggleCollection()
{
    // Keeps the episode the user acted on, since another may be loaded before the answer comes.
    const VideoInfoPtr toggled = m_currentInfo;
    if (!toggled)
        return async::ready(false);
    // An absent status counts as not collected, so it is switched on.
    const bool enable = toggled->programCollectStatus != true;
    const QString userId = QUROUserInfoViewModel::shareInstance()->userId();
    return async::then(m_repository.toggleCollection(*toggled, enable, userId), this, [this, toggled, enable](bool done) {
        if (!done)
            return false; // the flag stays as it was
        auto updated = std::make_shared<VideoInfo>(*toggled);
        updated->programCollectStatus = enable;
        if (m_currentInfo == toggled)
            m_currentInfo = updated;
        // The store is checked on its own, as it may hold a different record than m_currentInfo;
        // one that has changed since stays untouched.
        if (m_store->videoInfo() == toggled)
            m_store->setVideoInfo(updated);
        // The visible flag follows only if the page still plays the same video.
        if (m_currentInfo && toggled->alyId == m_currentInfo->alyId)
            m_store->setIsCollected(m_currentInfo->programCollectStatus == true);
        return true;
    });
}

QString NormalViewProxy::title() const
{
    return m_currentInfo ? m_currentInfo->programTitle.value_or(QString()) : QString();
}

QString NormalViewProxy::introduction() const
{
    return m_currentInfo ? m_currentInfo->programIntro.value_or(QString()) : QString();
}

bool NormalViewProxy::isCollected() const
{
    return m_currentInfo && m_currentInfo->programCollectStatus == true;
}

QString NormalViewProxy::videoType() const
{
    return m_currentInfo ? m_currentInfo->videoType.value_or(QString()) : QString();
}

std::optional<QString> NormalViewProxy::alyId() const
{
    return m_currentInfo ? m_currentInfo->alyId : std::nullopt;
}

qint64 NormalViewProxy::playCount() const
{
    return m_currentInfo ? m_currentInfo->playNumber.value_or(0) : 0;
}

std::optional<qint64> NormalViewProxy::vipVideoFreeTime() const
{
    // Absent, zero and negative times all mean no free time, so a returned value is always above
    // 0.
    if (m_currentInfo && m_currentInfo->vipVideoFreeTime.value_or(0) > 0)
        return *m_currentInfo->vipVideoFreeTime;
    return std::nullopt;
}

#include "moc_NormalViewProxy.cpp"
