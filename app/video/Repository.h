#pragma once

#include "core/Json.h"
#include "video/QUROClarityItem.h"
#include "video/VideoInfo.h"
#include "video/VideoResult.h"
#include "video/ZurMaBi.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <string>

// Requests common to programmes and lessons. Stateless: one request per
// method, results as values.
class Repository
{
public:
    virtual ~Repository() = default;

    // "FD" -> "流畅", "LD" -> "标清", "SD" -> "高清", "HD" -> "超清".
    static const QMap<QString, QString> &clarityNames();

    // The streams of a video; the first one marked selected.
    VideoFuture<QList<QUROClarityItem>> fetchVideoPlayClarity(const QString &alyId) const;
    // The play address after the copyright check (a CopyrightException on refusal).
    VideoFuture<QString> getPlayAddress(const QString &id, const QString &alyId) const;
    void addVideoProgressRecord(qint64 playTimeSeconds, const QString &videoId) const;
    VideoFuture<std::shared_ptr<const ZurMaBi>> getZurMaBi() const;
    // Asks the service to send the signed-in user a code for the next coin
    // order; true when it was sent.
    VideoFuture<bool> requestOrderSmsCode() const;
    // True when the order went through; `smsCode` is the code the user typed.
    VideoFuture<bool> createOrderWithCoin(const QString &goodsId, const QString &platform, const QString &smsCode) const;

    // Reads a clarity answer (the raw reply, not the envelope).
    static VideoResult<QList<QUROClarityItem>> clarityItemsFrom(const Json &answer);

    // Shared request helpers.
    static std::string textOf(const std::optional<QString> &value);
    static VideoFuture<Json> postBody(const QString &path, const Json &params, bool overlay = false);
    static VideoFuture<Json> postRaw(const QString &path, const Json &params, bool overlay = false);
    // "/urm/collectOption": true only when the service confirmed the change.
    static QFuture<bool> collectOption(const Json &params);
    template <class R>
    static VideoResult<std::shared_ptr<const R>> parse(const Json &json)
    {
        auto parsed = R::fromJson(json);
        if (!parsed.ok())
            return VideoFailure(parseFailure(parsed.error().toString()));
        return parsed.value();
    }
    // "resItems" of a page answer; absent is empty.
    static VideoResult<VideoInfoList> resItems(const Json &body);
    // Each element of an array as an ItemRecommend; anything else is empty.
    static VideoResult<QList<std::shared_ptr<const struct ItemRecommend>>> recommendList(const Json &body);

private:
    static NetworkException parseFailure(const QString &reason);
};
