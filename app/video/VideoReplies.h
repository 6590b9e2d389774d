#pragma once

#include "network/ServiceResult.h"
#include "video/ItemRecommend.h"
#include "video/QUROClarityItem.h"
#include "video/VideoInfo.h"

#include <QList>
#include <QMap>
#include <QString>

// Readers of the video answers the repositories share; each fails like
// service::record.
namespace videoreply {

// "FD" -> "流畅", "LD" -> "标清", "SD" -> "高清", "HD" -> "超清".
const QMap<QString, QString> &clarityNames();
// The streams of a clarity answer (the raw reply, not the envelope); the
// first one marked selected.
ServiceResult<QList<QUROClarityItem>> clarityItems(const Json &answer);
// "resItems" of a page answer; absent is empty.
ServiceResult<VideoInfoList> resItems(const Json &body);
// Each element of an array as an ItemRecommend; anything else is empty.
ServiceResult<ItemRecommendList> recommendList(const Json &body);

} // namespace videoreply
