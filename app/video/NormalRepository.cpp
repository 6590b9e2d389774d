/*
 * Builds the requests for a programme episode and the lists around it. Most take their parameters
 * from an already loaded episode, so loadVideoInfo() comes first. Lists of videos share one helper
 * for posting and parsing, while earlier seasons are parsed as recommendations.
 */
#include "video/NormalRepository.h"

#include "video/VideoReplies.h"

namespace {

// A missing value is sent as JSON null, so the key stays in the request instead of dropping out.
Json textOrNull(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json();
}

// Shared by the lists whose answers hold video items; callers differ only in path and parameters.
ServiceFuture<VideoInfoList> itemsOf(const QString &path, const Json &params)
{
    return service::map(service::post(path, params, false), &videoreply::resItems);
}

} // namespace

ServiceFuture<VideoInfoPtr> NormalRepository::loadVideoInfo(const QString &resId) const
{
    return service::map(service::post(QStringLiteral("/common/queryResItemDetail/v2"), Json{{"resId", resId.toStdString()}}, false),
                        &service::record<VideoInfo>);
}

ServiceFuture<VideoInfoList> NormalRepository::loadSelectedWorks(const VideoInfo &info) const
{
    // Same path as loadSurrounding(): the category separates the episodes from the extras. Year
    // and bundle together narrow the list to the episode's season.
    return itemsOf(QStringLiteral("/common/queryResItems"),
                   Json{{"bundleId", textOrNull(info.bundleId)},
                        {"cateGory", "OFFICIAL"},
                        {"isDownSort", "false"},
                        {"year", textOrNull(info.year)}});
}

ServiceFuture<VideoInfoList> NormalRepository::loadSurrounding(const VideoInfo &info) const
{
    // Asks for the first page of 10 only, whereas loadSelectedWorks() sends no paging.
    return itemsOf(QStringLiteral("/common/queryResItems"),
                   Json{{"bundleId", textOrNull(info.bundleId)},
                        {"cateGory", "EASTER_EGG"},
                        {"year", textOrNull(info.year)},
                        {"pageSize", "10"},
                        {"pageNum", "1"}});
}

ServiceFuture<VideoInfoList> NormalRepository::loadWatchEveryDay(const VideoInfo &info) const
{
    // The episode's id goes under "itemId" here, but under "resId" in loadVideoInfo().
    return itemsOf(QStringLiteral("/common/copyright/watchEveryDay"),
                   Json{{"itemId", textOrNull(info.id)}, {"pageSize", "10"}, {"pageNum", "1"}});
}

ServiceFuture<ItemRecommendList> NormalRepository::loadHistoryShows(const VideoInfo &info) const
{
    return service::map(service::post(QStringLiteral("/common/getVipHistoryVideos"), Json{{"bundleId", textOrNull(info.bundleId)}}, false),
                        &videoreply::recommendList);
}

QFuture<bool> NormalRepository::toggleCollection(const VideoInfo &info, bool enable, const QString &userId) const
{
    // The episode's alyUrl is passed where a lesson passes its coverUrl.
    return collectOption({info.id, info.title, info.alyUrl, info.descript, "4"}, enable, userId);
}
