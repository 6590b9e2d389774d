/*
 * Loads a lesson page in a chain: the lesson record first, then the video named by its itemId,
 * then the lists around it. The page's store receives the video, the sibling lessons and the
 * right-hand list, while the getters read the two records kept here. Records are immutable once
 * shared, so collecting and buying put an altered copy in place of m_eduInfo. Callbacks run later,
 * so they check that the record they started from is still the current one.
 */
#include "video/EducationViewProxy.h"

#include "core/Async.h"
#include "network/QUROUserInfoViewModel.h"

#include <QPromise>

QFuture<VideoInfoPtr> EducationViewProxy::loadVideoInfo(const QString &id)
{
    // QPromise can't be copied, yet both nested callbacks need it, so they share it through a
    // pointer.
    auto done = std::make_shared<QPromise<VideoInfoPtr>>();
    done->start();
    // Common end of the success and failure paths. The caller gets whatever video the store holds
    // at that moment, and the future finishes before the surrounding lists are requested, so
    // nobody waits for those.
    auto finish = [this, done] {
        done->addResult(m_store->videoInfo());
        done->finish();
        loadSurroundings();
    };
    async::then(m_repository.loadVideoInfo(id), this, [this, finish](const ServiceResult<EduVideoInfoPtr> &lesson) {
        if (!lesson.ok()) {
            finish();
            return;
        }
        m_eduInfo = lesson.value();
        // The second request needs the itemId from the first answer, so the two can't run side by
        // side.
        async::then(m_repository.queryVideoDetail(m_eduInfo->itemId.value_or(QString())), this,
                    [this, finish](const ServiceResult<VideoInfoPtr> &video) {
                        if (video.ok()) {
                            m_lessonInfo = video.value();
                            // The store is filled before finish() reads the video back from it as
                            // the result.
                            m_store->setVideoInfo(m_lessonInfo);
                            requestPlayAddress(m_lessonInfo);
                        }
                        finish();
                    });
    });
    return done->future();
}

// Fills the lists around the lesson. The requests are independent: one that fails leaves its part
// of the store as it was and doesn't hold up the others. Without a lesson record there is no
// bundle to ask for, so nothing is sent.
void EducationViewProxy::loadSurroundings()
{
    if (!m_eduInfo)
        return;
    async::then(m_repository.loadSelectedWorks(m_eduInfo->bundleId.value_or(QString())), this,
                [this](const ServiceResult<VideoInfoList> &works) {
                    if (works.ok())
                        m_store->setSelectedWorks(works.value());
                });
    if (m_lessonInfo && m_lessonInfo->alyId)
        fetchVideoPlayClarity(*m_lessonInfo->alyId);
    async::then(m_repository.loadRecommend(), this, [this](const ServiceResult<ItemRecommendList> &recommended) {
        if (!recommended.ok())
            return;
        // The order of appending is the order on the page: the VIP card for non-members, then the
        // heading with its items. An empty answer adds no heading, so a member then gets an empty
        // list.
        RightItemList items;
        if (!isVip())
            items.append(m_openVip);
        if (!recommended.value().isEmpty()) {
            items.append(m_mayLike);
            for (const ItemRecommendPtr &item : recommended.value())
                items.append(item);
        }
        m_store->setRightItems(std::move(items));
    });
}

// Flips the favourite flag on the server first and locally only after success. Gives false when no
// lesson is loaded or the request fails.
QFuture<bool> EducationViewProxy::toggleCollection()
{
    // Holds on to the record the user acted on, as m_eduInfo may point to another one when the
    // answer arrives.
    const EduVideoInfoPtr toggled = m_eduInfo;
    if (!toggled)
        return async::ready(false);
    // An absent status counts as not collected, so the first toggle then switches it on.
    const bool enable = toggled->knowledgeCollectStatus != true;
    const QString userId = QUROUserInfoViewModel::shareInstance()->userId();
    return async::then(m_repository.toggleCollection(*toggled, enable, userId), this, [this, toggled, enable](bool done) {
        if (!done)
            return false; // the flag stays as it was
        auto updated = std::make_shared<EduVideoInfo>(*toggled);
        updated->knowledgeCollectStatus = enable;
        // Compares pointers, not contents: a record that replaced this one meanwhile is not
        // overwritten with the older copy.
        if (m_eduInfo == toggled)
            m_eduInfo = updated;
        if (m_eduInfo && toggled->alyId == m_eduInfo->alyId)
            m_store->setIsCollected(m_eduInfo->knowledgeCollectStatus == true);
        return true;
    });
}

// All three conditions must hold. With needPay 1, freeScope "Free" in any case lifts the demand,
// and so does alreadyBuy true; an absent freeScope or alreadyBuy lifts nothing.
bool EducationViewProxy::needToPay() const
{
    return m_eduInfo && m_eduInfo->needPay == 1.0
        && m_eduInfo->freeScope.value_or(QString()).toLower() != QLatin1String("free")
        && m_eduInfo->alreadyBuy != true;
}

// Always holds a value for lessons; the price is 0 when the lesson, its goods or the sales price
// is missing.
std::optional<PaidVideoPaymentInfo> EducationViewProxy::paymentInfo() const
{
    const double price = m_eduInfo && m_eduInfo->merGoodsOfKnowledge
        ? m_eduInfo->merGoodsOfKnowledge->salesPrice.value_or(0.0)
        : 0.0;
    return PaidVideoPaymentInfo{needToPay(), price};
}

QFuture<bool> EducationViewProxy::buyEducationVideo(const QString &id, const QString &platform, const QString &smsCode)
{
    return async::then(m_repository.createOrderWithCoin(id, platform, smsCode), this, [this, id](const ServiceResult<bool> &order) {
        const bool bought = order.ok() && order.value();
        // The purchase is marked only on the lesson it was made for; if the page has moved on, the
        // caller still learns the result. Once alreadyBuy is true, needToPay() turns false without
        // a reload.
        if (bought && m_eduInfo && m_eduInfo->knowledgeId == id) {
            auto updated = std::make_shared<EduVideoInfo>(*m_eduInfo);
            updated->alreadyBuy = true;
            m_eduInfo = updated;
        }
        return bought;
    });
}

QString EducationViewProxy::title() const
{
    return m_eduInfo ? m_eduInfo->knowledgeName.value_or(QString()) : QString();
}

QString EducationViewProxy::introduction() const
{
    return m_eduInfo ? m_eduInfo->knowledgeDetail.value_or(QString()) : QString();
}

bool EducationViewProxy::isCollected() const
{
    return m_eduInfo && m_eduInfo->knowledgeCollectStatus == true;
}

QString EducationViewProxy::videoType() const
{
    return m_lessonInfo ? m_lessonInfo->videoType.value_or(QString()) : QString();
}

std::optional<QString> EducationViewProxy::alyId() const
{
    return m_eduInfo ? m_eduInfo->alyId : std::nullopt;
}

qint64 EducationViewProxy::playCount() const
{
    // The count arrives as a double and loses its fraction in the cast; without a lesson or a
    // count it is 0.
    return m_eduInfo ? qint64(m_eduInfo->playNum.value_or(0)) : 0;
}

std::optional<QString> EducationViewProxy::audioCover() const
{
    // Only audio lessons have a cover to show in place of a picture; an absent type counts as not
    // audio.
    if (m_eduInfo && m_eduInfo->knowledgeType == 2.0)
        return m_eduInfo->coverUrl;
    return std::nullopt;
}

QString EducationViewProxy::purchaseId() const
{
    return m_eduInfo ? m_eduInfo->knowledgeId.value_or(QString()) : QString();
}

#include "moc_EducationViewProxy.cpp"
