/*
 * Carries out the page actions that subclasses share, sending requests through the repository()
 * they supply and putting answers into m_store. The play order is the store's selectedWorks():
 * getPlayVideoIndex() searches it and onVideoPlayComplete() steps through it to the next
 * loadVideoInfo(). The open-VIP card is one object kept for the proxy's lifetime, which lets
 * userStateChange() recognise it in the store's list.
 */
#include "video/VideoViewProxy.h"

#include "core/Async.h"
#include "core/ClientSettings.h"
#include "network/QUROUserInfoViewModel.h"

#include <cmath>

VideoViewProxy::VideoViewProxy(VideoDetailNotifier *store)
    : QObject(store)
    , m_store(store)
    , m_openVip(std::make_shared<const ItemOpenVip>())
    , m_mayLike(std::make_shared<const ItemSummary>(QStringLiteral("猜你喜欢")))
    , m_preProgramme(std::make_shared<const ItemSummary>(QStringLiteral("往季节目")))
{
}

bool VideoViewProxy::isVip()
{
    return QUROUserInfoViewModel::shareInstance()->isVip();
}

QFuture<bool> VideoViewProxy::buyEducationVideo(const QString &, const QString &, const QString &)
{
    // The base version sends nothing and completes at once with false.
    return async::ready(false);
}

QFuture<bool> VideoViewProxy::requestOrderSmsCode()
{
    return async::then(repository().requestOrderSmsCode(), this,
                       [](const ServiceResult<bool> &sent) { return sent.ok() && sent.value(); });
}

void VideoViewProxy::requestPlayAddress(const VideoInfoPtr &info)
{
    // Both ids are needed for the request; without them the store keeps the play info it has.
    if (!info || !info->id || !info->alyId)
        return;
    async::then(repository().getPlayAddress(*info->id, *info->alyId), this, [this](const ServiceResult<QString> &result) {
        if (result.ok())
            m_store->setPlayInfo(PlayInfo{result.value(), true});
        else if (result.error().kind == NetworkException::Kind::Copyright)
            m_store->setPlayInfo(PlayInfo{std::nullopt, false});
        else
            emit m_store->playAddressFailed(result.error());
    });
}

void VideoViewProxy::fetchVideoPlayClarity(const QString &alyId)
{
    async::then(repository().fetchVideoPlayClarity(alyId), this, [this](const ServiceResult<QList<QUROClarityItem>> &items) {
        if (items.ok())
            m_store->setClarityItems(items.value());
    });
}

ServiceFuture<std::shared_ptr<const ZurMaBi>> VideoViewProxy::loadZurMaBi() const
{
    return repository().getZurMaBi();
}

int VideoViewProxy::getPlayVideoIndex(const std::optional<QString> &alyId) const
{
    // Without this check an absent id would compare equal to a work that has no alyId either.
    if (!alyId)
        return -1;
    const VideoInfoList &works = m_store->selectedWorks();
    // Searches from the end, so of duplicates the last wins: an alyId at 1 and 4 gives 4.
    for (qsizetype i = works.size() - 1; i >= 0; --i) {
        if (works[i]->alyId == alyId)
            return int(i);
    }
    return -1;
}

void VideoViewProxy::onVideoPlayComplete(const QString &alyId)
{
    const VideoInfoList &works = m_store->selectedWorks();
    const int index = getPlayVideoIndex(alyId);
    if (works.isEmpty() || index < 0 || !ClientSettings::instance().autoplayNext())
        return;
    // Wraps to the start: with 3 works, index 2 leads to (2 + 1) % 3 = 0. A single work leads back
    // to itself.
    const VideoInfoPtr &next = works[(index + 1) % works.size()];
    if (next->id)
        loadVideoInfo(*next->id);
}

void VideoViewProxy::addVideoProgressRecord(const std::optional<PlayerValue> &value, const std::optional<QString> &alyId) const
{
    if (!value || !alyId)
        return;
    // A position at or past the end is recorded as 0, as is one with an unknown duration of 0. So
    // 90500 of 120000 ms gives 90, and 120000 of 120000 gives 0.
    const qint64 playTime = value->positionMs < value->durationMs ? qint64(std::floor(value->positionMs / 1000.0)) : 0;
    repository().addVideoProgressRecord(playTime, *alyId);
}

void VideoViewProxy::userStateChange()
{
    auto *session = QUROUserInfoViewModel::shareInstance();
    RightItemList &items = m_store->rightItemsInPlace();
    const bool holdsCard = items.contains(m_openVip);
    // A session without a token gains the card and a VIP loses it; a signed-in user who is not VIP
    // keeps the list as it stands. The list is edited through a reference, so each change is
    // announced separately.
    if (session->token().isEmpty() && !holdsCard) {
        items.prepend(m_openVip);
        m_store->notifyRightItems();
    } else if (session->isVip() && holdsCard) {
        items.removeAll(m_openVip);
        m_store->notifyRightItems();
    }
}

QString VideoViewProxy::formatPlayNum(qint64 n)
{
    // 10000 itself is still written out in full, while 12345 becomes "1.23万".
    if (n > 10000)
        return QString::number(double(n) / 10000.0, 'f', 2) + QStringLiteral("万");
    return QString::number(n);
}

#include "moc_VideoViewProxy.cpp"
