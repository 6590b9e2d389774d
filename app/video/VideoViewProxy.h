#pragma once

#include "video/PaidVideoPaymentInfo.h"
#include "video/Repository.h"
#include "video/VideoDetailNotifier.h"

#include <QFuture>
#include <QObject>

#include <optional>

// What the player reports for watch progress, in milliseconds.
struct PlayerValue
{
    double positionMs = 0;
    double durationMs = 0;
};

// Runs the requests of one page visit in order and publishes every result
// into the page's store. Lives as a child of the store, so that late
// answers of a replaced proxy still land there and never after the store.
class VideoViewProxy : public QObject
{
    Q_OBJECT

public:
    explicit VideoViewProxy(VideoDetailNotifier *store);

    virtual bool isEducation() const = 0;
    // Loads a detail and everything around it; completes with the store's
    // videoInfo.
    virtual QFuture<VideoInfoPtr> loadVideoInfo(const QString &id) = 0;
    // Flips the favourite; completes with true when the service took it
    // (the flag changes only then).
    virtual QFuture<bool> toggleCollection() = 0;
    virtual bool needToPay() const { return false; }
    virtual std::optional<PaidVideoPaymentInfo> paymentInfo() const { return std::nullopt; }
    virtual QFuture<bool> buyEducationVideo(const QString &id, const QString &platform, const QString &smsCode);
    // Asks for the code a coin order needs; true when it was sent.
    QFuture<bool> requestOrderSmsCode();

    // What the page shows of the programme or lesson; empty until it loads.
    virtual bool hasDetail() const = 0;
    virtual QString title() const = 0;
    virtual QString introduction() const = 0;
    virtual bool isCollected() const = 0;
    virtual QString videoType() const = 0;
    virtual std::optional<QString> alyId() const = 0;
    virtual qint64 playCount() const = 0;
    // Seconds of free preview; nothing when the video has none.
    virtual std::optional<qint64> vipVideoFreeTime() const { return std::nullopt; }
    // The picture shown instead of the video of an audio-only lesson.
    virtual std::optional<QString> audioCover() const { return std::nullopt; }
    // The id a purchase names; empty when there is nothing to buy.
    virtual QString purchaseId() const { return {}; }

    void fetchVideoPlayClarity(const QString &alyId);
    ServiceFuture<std::shared_ptr<const ZurMaBi>> loadZurMaBi() const;
    void onVideoPlayComplete(const QString &alyId);
    // The caller checks that the user is signed in.
    void addVideoProgressRecord(const std::optional<PlayerValue> &value, const std::optional<QString> &alyId) const;
    int getPlayVideoIndex(const std::optional<QString> &alyId) const;
    // Keeps the open-VIP card in step with the session.
    void userStateChange();
    static QString formatPlayNum(qint64 n);

    const std::shared_ptr<const IItem> &openVipItem() const { return m_openVip; }

protected:
    virtual const Repository &repository() const = 0;
    void requestPlayAddress(const VideoInfoPtr &info);
    static bool isVip();

    VideoDetailNotifier *const m_store;
    const std::shared_ptr<const IItem> m_openVip;
    const std::shared_ptr<const IItem> m_mayLike;
    const std::shared_ptr<const IItem> m_preProgramme;
};
