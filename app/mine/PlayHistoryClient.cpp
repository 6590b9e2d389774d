#include "mine/PlayHistoryClient.h"

#include "core/Logging.h"

ServiceFuture<PlayHistoryClient::History> PlayHistoryClient::latest(int count) const
{
    Json params = Json::object();
    params["pageNum"] = 1;
    params["pageSize"] = count;
    params["recommendStatus"] = 1;
    return service::map(service::post(QStringLiteral("/mkt/playHistory"), params), &historyFrom);
}

ServiceResult<PlayHistoryClient::History> PlayHistoryClient::historyFrom(const Json &body)
{
    if (!body.is_object() || !body.contains("videos") || !body["videos"].is_array())
        return service::unreadable(QStringLiteral("videos: expected a list"));
    History entries;
    for (const Json &video : body["videos"]) {
        auto entry = QuroVideoHistoryModel::fromJson(video);
        if (!entry.ok()) {
            qCWarning(lcMine).noquote() << "观看历史条目无法识别：" + entry.error().toString();
            continue;
        }
        entries << entry.value();
    }
    return entries;
}
