#pragma once

#include "network/ServiceResult.h"
#include "video/ItemRecommend.h"
#include "video/VideoInfo.h"

#include <QList>
#include <QMap>
#include <QString>

// Readers of the video answers the repositories share; each fails like
// service::record.
namespace videoreply {

// "resItems" of a page answer; absent is empty.
ServiceResult<VideoInfoList> resItems(const Json &body);
// Each element of an array as an ItemRecommend; anything else is empty.
ServiceResult<ItemRecommendList> recommendList(const Json &body);

} // namespace videoreply
