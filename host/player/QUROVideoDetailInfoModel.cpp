/*
 * Turns one map from the service into an episode value, field by field through the mapreader
 * helpers. Nothing is checked here.
 */
#include "QUROVideoDetailInfoModel.h"

#include "MapReader.h"

using namespace mapreader;

QUROVideoDetailInfoModel QUROVideoDetailInfoModel::fromMap(const QVariantMap &map)
{
    QUROVideoDetailInfoModel m;
    m.id = text(map, "id");
    m.bundleId = text(map, "bundleId");
    m.title = text(map, "title");
    m.descript = text(map, "descript");
    m.resId = text(map, "resId");
    m.alyId = text(map, "alyId");
    m.alyUrl = text(map, "alyUrl");
    m.cateGory = text(map, "cateGory");
    m.markSort = integer(map, "markSort");
    m.year = text(map, "year");
    m.playNumber = integer(map, "playNumber");
    m.duration = text(map, "duration");
    m.videoType = text(map, "videoType");
    m.shareCount = integer(map, "shareCount");
    // The field holds 32 bits, so the cast narrows what integer() returns: a number above
    // 2147483647 would not keep its value.
    m.episode = qint32(integer(map, "episode"));
    m.programIntro = text(map, "programIntro");
    m.programCollectCount = qint32(integer(map, "programCollectCount"));
    m.programCommentCount = qint32(integer(map, "programCommentCount"));
    m.programTitle = text(map, "programTitle");
    // Either key can set the flag: isProgramCollectStatus false with programCollectStatus true
    // gives true.
    m.isProgramCollectStatus = boolean(map, "isProgramCollectStatus") || boolean(map, "programCollectStatus");
    return m;
}
