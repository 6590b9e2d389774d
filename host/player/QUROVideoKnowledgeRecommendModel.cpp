/*
 * Builds a recommendation value from one map through the mapreader helpers. Keys and fields share
 * their names, and type is the one entry read as a number.
 */
#include "QUROVideoKnowledgeRecommendModel.h"

#include "MapReader.h"

using namespace mapreader;

QUROVideoKnowledgeRecommendModel QUROVideoKnowledgeRecommendModel::fromMap(const QVariantMap &map)
{
    QUROVideoKnowledgeRecommendModel m;
    m.bundleId = text(map, "bundleId");
    m.businessKey = text(map, "businessKey");
    m.topicTitle = text(map, "topicTitle");
    m.itemId = text(map, "itemId");
    m.coverUrl = text(map, "coverUrl");
    m.title = text(map, "title");
    m.subTitle = text(map, "subTitle");
    m.duration = text(map, "duration");
    m.type = integer(map, "type");
    return m;
}
