#pragma once

#include "network/ServiceResult.h"
#include "network/QUROClarityItem.h"
#include "video/VideoInfo.h"
#include "video/ZurMaBi.h"

#include <QList>
#include <QString>

// Requests common to programmes and lessons. Stateless: one request per
// method, results as values.
class Repository
{
public:
    virtual ~Repository() = default;

    // The streams of a video; the first one marked selected.
    ServiceFuture<QList<QUROClarityItem>> fetchVideoPlayClarity(const QString &alyId) const;
    // The play address after the copyright check (a Copyright failure on refusal).
    ServiceFuture<QString> getPlayAddress(const QString &id, const QString &alyId) const;
    void addVideoProgressRecord(qint64 playTimeSeconds, const QString &videoId) const;
    ServiceFuture<std::shared_ptr<const ZurMaBi>> getZurMaBi() const;
    // Asks the service to send the signed-in user a code for the next coin
    // order; true when it was sent.
    ServiceFuture<bool> requestOrderSmsCode() const;
    // True when the order went through; `smsCode` is the code the user typed.
    ServiceFuture<bool> createOrderWithCoin(const QString &goodsId, const QString &platform, const QString &smsCode) const;

protected:
    // What "/urm/collectOption" records of a favourite.
    struct Favourite
    {
        std::optional<QString> associatedId;
        std::optional<QString> title;
        std::optional<QString> resUrl;
        std::optional<QString> descript;
        const char *colType;
    };
    // Sets or clears a favourite; true only when the service confirmed it.
    static QFuture<bool> collectOption(const Favourite &favourite, bool enable, const QString &userId);
};
