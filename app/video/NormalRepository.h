#pragma once

#include "video/ItemRecommend.h"
#include "video/Repository.h"

// Requests of programme episodes.
class NormalRepository : public Repository
{
public:
    ServiceFuture<VideoInfoPtr> loadVideoInfo(const QString &resId) const;
    ServiceFuture<VideoInfoList> loadSelectedWorks(const VideoInfo &info) const;
    ServiceFuture<VideoInfoList> loadSurrounding(const VideoInfo &info) const;
    ServiceFuture<VideoInfoList> loadWatchEveryDay(const VideoInfo &info) const;
    ServiceFuture<ItemRecommendList> loadHistoryShows(const VideoInfo &info) const;
    // Sends the new favourite state; the answer is not inspected.
    QFuture<bool> toggleCollection(const VideoInfo &info, bool enable, const QString &userId) const;
};
