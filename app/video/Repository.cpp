#include "video/Repository.h"

#include "core/Config.h"
#include "network/HttpResultUtils.h"
#include "network/QURODioNetWorkRequest.h"
#include "video/CopyrightConfigAPI.h"
#include "network/ClarityReply.h"
#include "video/VideoReplies.h"

namespace {

std::string textOf(const std::optional<QString> &value)
{
    // An absent value is sent as empty text, so the key is still present in the request.
    return value.value_or(QString()).toStdString();
}

ServiceResult<QString> playUrlIn(const Json &answer)
{
    // The key is tested before it is read. A null or numeric playUrl becomes a failure, but empty
    // text passes as a success.
    if (!answer.is_object() || !answer.contains("playUrl") || !answer["playUrl"].is_string())
        return service::unreadable(QStringLiteral("playUrl: expected text"));
    return toQString(answer["playUrl"]);
}

} // namespace

QFuture<bool> Repository::collectOption(const Favourite &favourite, bool enable, const QString &userId)
{
    const Json params{{"associatedId", textOf(favourite.associatedId)},
                      {"userId", userId.toStdString()},
                      {"title", textOf(favourite.title)},
                      {"resUrl", textOf(favourite.resUrl)},
                      {"descript", textOf(favourite.descript)},
                      {"colType", favourite.colType},
                      {"enable", enable ? 1 : 0}};
    // Any failure becomes false, so the caller cannot tell a refusal from a lost connection.
    return service::post(QStringLiteral("/urm/collectOption"), params, false)
        .then(QtFuture::Launch::Sync, [](const ServiceResult<Json> &body) { return body.ok(); });
}

ServiceFuture<QList<QUROClarityItem>> Repository::fetchVideoPlayClarity(const QString &alyId) const
{
    return service::map(service::postAnswer(QStringLiteral("/aly/getPlayAddressList"), Json{{"videoId", alyId.toStdString()}}),
                        &clarityreply::clarityItems);
}

ServiceFuture<QString> Repository::getPlayAddress(const QString &id, const QString &alyId) const
{
    Q_UNUSED(alyId);
    // The id is captured by value because the lambda can run after this method has returned. The
    // bool is ignored, since a refusal arrives as a failure and ends the chain.
    return service::chain(CopyrightConfigAPI::getCopyright(id), [id](const bool &) {
        const QString url = Config::instance().layoutApiBaseUrl + QStringLiteral("/api/v1/video/") + id + QStringLiteral("/play");
        return service::map(service::read(QURODioNetWorkRequest::GET_RequestWithFullPath(url, Json{{"playMethod", "playURL"}}),
                                          url, &HttpResultUtils::answer),
                            &playUrlIn);
    });
}

void Repository::addVideoProgressRecord(qint64 playTimeSeconds, const QString &videoId) const
{
    // The answer is dropped, so a record that fails to arrive goes unnoticed by the caller.
    QURODioNetWorkRequest::POST_RequestForResponse(QStringLiteral("/urm/addVideoRecord"),
                                                   Json{{"videoId", videoId.toStdString()}, {"playTime", playTimeSeconds}},
                                                   {}, false);
}

ServiceFuture<std::shared_ptr<const ZurMaBi>> Repository::getZurMaBi() const
{
    return service::map(service::post(QStringLiteral("/acm/queryAc")), &service::record<ZurMaBi>);
}

ServiceFuture<bool> Repository::requestOrderSmsCode() const
{
    // The body does not matter here; reaching this converter already means success.
    return service::map(service::post(QStringLiteral("/mer/sendOrderSmsCode")),
                        [](const Json &) -> ServiceResult<bool> { return true; });
}

ServiceFuture<bool> Repository::createOrderWithCoin(const QString &goodsId, const QString &platform,
                                                    const QString &smsCode) const
{
    // "iOS" and "IOS" both give APPLE; every other platform, even an empty one, is sent as
    // ANDROID.
    const bool apple = platform.compare(QLatin1String("ios"), Qt::CaseInsensitive) == 0;
    Json params{{"orderType", "COURSE"},
                {"payFrom", "0"},
                {"payType", apple ? "APPLE" : "ANDROID"},
                {"smsCode", smsCode.toStdString()},
                {"orderGoods", Json::array({Json{{"goodsId", goodsId.toStdString()}, {"goodsNum", "1"}}})}};
    // An answer with a null body gives false, not a failure, so callers must check the value as
    // well as the result.
    return service::map(service::post(QStringLiteral("/mer/createOrder"), params),
                        [](const Json &body) -> ServiceResult<bool> { return !body.is_null(); });
}
