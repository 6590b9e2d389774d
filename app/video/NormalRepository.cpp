#include "video/NormalRepository.h"

#include "network/QURODioNetWorkRequest.h"

namespace {

Json textOrNull(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json();
}

VideoFuture<VideoInfoList> itemsOf(const VideoFuture<Json> &request)
{
    return videoresult::map(request, [](const VideoResult<Json> &body) -> VideoResult<VideoInfoList> {
        if (!body.ok())
            return body.error();
        return Repository::resItems(body.value());
    });
}

} // namespace

VideoFuture<VideoInfoPtr> NormalRepository::loadVideoInfo(const QString &resId) const
{
    return videoresult::map(postBody(QStringLiteral("/common/queryResItemDetail/v2"), Json{{"resId", resId.toStdString()}}),
                            [](const VideoResult<Json> &body) -> VideoResult<VideoInfoPtr> {
                                if (!body.ok())
                                    return body.error();
                                return parse<VideoInfo>(body.value());
                            });
}

VideoFuture<VideoInfoList> NormalRepository::loadSelectedWorks(const VideoInfo &info) const
{
    return itemsOf(postBody(QStringLiteral("/common/queryResItems"),
                            Json{{"bundleId", textOrNull(info.bundleId)},
                                 {"cateGory", "OFFICIAL"},
                                 {"isDownSort", "false"},
                                 {"year", textOrNull(info.year)}}));
}

VideoFuture<VideoInfoList> NormalRepository::loadSurrounding(const VideoInfo &info) const
{
    return itemsOf(postBody(QStringLiteral("/common/queryResItems"),
                            Json{{"bundleId", textOrNull(info.bundleId)},
                                 {"cateGory", "EASTER_EGG"},
                                 {"year", textOrNull(info.year)},
                                 {"pageSize", "10"},
                                 {"pageNum", "1"}}));
}

VideoFuture<VideoInfoList> NormalRepository::loadWatchEveryDay(const VideoInfo &info) const
{
    return itemsOf(postBody(QStringLiteral("/common/copyright/watchEveryDay"),
                            Json{{"itemId", textOrNull(info.id)}, {"pageSize", "10"}, {"pageNum", "1"}}));
}

VideoFuture<ItemRecommendList> NormalRepository::loadHistoryShows(const VideoInfo &info) const
{
    return videoresult::map(postBody(QStringLiteral("/common/getVipHistoryVideos"), Json{{"bundleId", textOrNull(info.bundleId)}}),
                            [](const VideoResult<Json> &body) -> VideoResult<ItemRecommendList> {
                                if (!body.ok())
                                    return body.error();
                                return recommendList(body.value());
                            });
}

QFuture<bool> NormalRepository::toggleCollection(const VideoInfo &info, bool enable, const QString &userId) const
{
    Json params{{"associatedId", textOf(info.id)},
                {"userId", userId.toStdString()},
                {"title", textOf(info.title)},
                {"resUrl", textOf(info.alyUrl)},
                {"descript", textOf(info.descript)},
                {"colType", "4"},
                {"enable", enable ? 1 : 0}};
    return collectOption(params);
}
