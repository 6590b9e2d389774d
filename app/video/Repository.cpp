#include "video/Repository.h"

#include "core/Config.h"
#include "core/Logging.h"
#include "network/HttpResultUtils.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/ResultListWrapper.h"
#include "video/CopyrightConfigAPI.h"
#include "video/ItemRecommend.h"
#include "video/QuroVideoClarity.h"

const QMap<QString, QString> &Repository::clarityNames()
{
    static const QMap<QString, QString> names{{QStringLiteral("FD"), QStringLiteral("流畅")},
                                              {QStringLiteral("LD"), QStringLiteral("标清")},
                                              {QStringLiteral("SD"), QStringLiteral("高清")},
                                              {QStringLiteral("HD"), QStringLiteral("超清")}};
    return names;
}

NetworkException Repository::parseFailure(const QString &reason)
{
    qCWarning(lcVideo).noquote() << "video: unreadable answer:" << reason;
    NetworkException failure;
    failure.msgInfo = reason;
    return failure;
}

std::string Repository::textOf(const std::optional<QString> &value)
{
    return value.value_or(QString()).toStdString();
}

VideoFuture<Json> Repository::postBody(const QString &path, const Json &params, bool overlay)
{
    return videoresult::map(QURODioNetWorkRequest::POST_RequestForResponse(path, params, {}, overlay),
                            [](const HttpReply &reply) -> VideoResult<Json> {
                                if (!reply)
                                    return VideoFailure(NetworkException{});
                                auto body = HttpResultUtils::getBody(*reply);
                                if (!body.ok())
                                    return VideoFailure(body.error());
                                return body.value();
                            });
}

VideoFuture<Json> Repository::postRaw(const QString &path, const Json &params, bool overlay)
{
    return videoresult::map(QURODioNetWorkRequest::POST_RequestForResponse(path, params, {}, overlay),
                            [](const HttpReply &reply) -> VideoResult<Json> {
                                if (!reply)
                                    return VideoFailure(NetworkException{});
                                return reply->data;
                            });
}

QFuture<bool> Repository::collectOption(const Json &params)
{
    return videoresult::map(postBody(QStringLiteral("/urm/collectOption"), params), [](const VideoResult<Json> &body) {
        if (const auto *failure = body.ok() ? nullptr : std::get_if<NetworkException>(&body.error()))
            qCWarning(lcVideo).noquote() << "video: favourite not changed:" << failure->msgCd.value_or(QStringLiteral("no answer"));
        return body.ok();
    });
}

VideoResult<VideoInfoList> Repository::resItems(const Json &body)
{
    auto page = parse<ResultListWrapper<VideoInfo>>(body);
    if (!page.ok())
        return page.error();
    return page.value()->resItems.value_or(VideoInfoList{});
}

VideoResult<ItemRecommendList> Repository::recommendList(const Json &body)
{
    if (!body.is_array())
        return ItemRecommendList{};
    ItemRecommendList items;
    for (const Json &element : body) {
        auto item = parse<ItemRecommend>(element);
        if (!item.ok())
            return item.error();
        items.append(item.value());
    }
    return items;
}

VideoResult<QList<QUROClarityItem>> Repository::clarityItemsFrom(const Json &answer)
{
    const Json *list = nullptr;
    if (answer.is_object() && answer.contains("body") && answer["body"].is_object() && answer["body"].contains("playInfo"))
        list = &answer["body"]["playInfo"];
    if (!list || !list->is_array())
        return VideoFailure(parseFailure(QStringLiteral("body.playInfo: expected a list")));
    QList<QUROClarityItem> items;
    for (const Json &element : *list) {
        auto clarity = parse<QuroVideoClarity>(element);
        if (!clarity.ok())
            return clarity.error();
        const QString code = clarity.value()->definition;
        items.append({clarityNames().value(code, code), clarity.value()->playURL, items.isEmpty()});
    }
    return items;
}

VideoFuture<QList<QUROClarityItem>> Repository::fetchVideoPlayClarity(const QString &alyId) const
{
    return videoresult::map(postRaw(QStringLiteral("/aly/getPlayAddressList"), Json{{"videoId", alyId.toStdString()}}, true),
                            [](const VideoResult<Json> &answer) -> VideoResult<QList<QUROClarityItem>> {
                                if (!answer.ok())
                                    return answer.error();
                                return clarityItemsFrom(answer.value());
                            });
}

VideoFuture<QString> Repository::getPlayAddress(const QString &id, const QString &alyId) const
{
    Q_UNUSED(alyId);
    return videoresult::chain(CopyrightConfigAPI::getCopyright(id), [id](const bool &) {
        const QString url = Config::instance().layoutApiBaseUrl + QStringLiteral("/api/v1/video/") + id + QStringLiteral("/play");
        return videoresult::map(QURODioNetWorkRequest::GET_RequestWithFullPath(url, Json{{"playMethod", "playURL"}}),
                                [](const HttpReply &reply) -> VideoResult<QString> {
                                    if (!reply)
                                        return VideoFailure(NetworkException{});
                                    const Json &data = reply->data;
                                    if (!data.is_object() || !data.contains("playUrl") || !data["playUrl"].is_string())
                                        return VideoFailure(parseFailure(QStringLiteral("playUrl: expected text")));
                                    return toQString(data["playUrl"]);
                                });
    });
}

void Repository::addVideoProgressRecord(qint64 playTimeSeconds, const QString &videoId) const
{
    QURODioNetWorkRequest::POST_RequestForResponse(QStringLiteral("/urm/addVideoRecord"),
                                                   Json{{"videoId", videoId.toStdString()}, {"playTime", playTimeSeconds}},
                                                   {}, false);
}

VideoFuture<std::shared_ptr<const ZurMaBi>> Repository::getZurMaBi() const
{
    return videoresult::map(postBody(QStringLiteral("/acm/queryAc"), Json(), true),
                            [](const VideoResult<Json> &body) -> VideoResult<std::shared_ptr<const ZurMaBi>> {
                                if (!body.ok())
                                    return body.error();
                                return parse<ZurMaBi>(body.value());
                            });
}

VideoFuture<bool> Repository::requestOrderSmsCode() const
{
    return videoresult::map(postBody(QStringLiteral("/mer/sendOrderSmsCode"), Json(), true),
                            [](const VideoResult<Json> &body) -> VideoResult<bool> {
                                if (!body.ok())
                                    return body.error();
                                return true;
                            });
}

VideoFuture<bool> Repository::createOrderWithCoin(const QString &goodsId, const QString &platform,
                                                  const QString &smsCode) const
{
    const bool apple = platform.compare(QLatin1String("ios"), Qt::CaseInsensitive) == 0;
    Json params{{"orderType", "COURSE"},
                {"payFrom", "0"},
                {"payType", apple ? "APPLE" : "ANDROID"},
                {"smsCode", smsCode.toStdString()},
                {"orderGoods", Json::array({Json{{"goodsId", goodsId.toStdString()}, {"goodsNum", "1"}}})}};
    return videoresult::map(postBody(QStringLiteral("/mer/createOrder"), params, true),
                            [](const VideoResult<Json> &body) -> VideoResult<bool> {
                                if (!body.ok())
                                    return body.error();
                                return !body.value().is_null();
                            });
}
