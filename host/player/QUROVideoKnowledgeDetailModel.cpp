/*
 * Builds a lesson value from one map through the mapreader helpers, and hands the nested goods map
 * to the goods record's own fromMap.
 */
#include "QUROVideoKnowledgeDetailModel.h"

#include "MapReader.h"

using namespace mapreader;

QUROVideoKnowledgeDetailModel QUROVideoKnowledgeDetailModel::fromMap(const QVariantMap &map)
{
    QUROVideoKnowledgeDetailModel m;
    m.knowledgeId = text(map, "knowledgeId");
    m.merId = text(map, "merId");
    m.knowledgeName = text(map, "knowledgeName");
    m.knowledgeDetail = text(map, "knowledgeDetail");
    m.playNum = integer(map, "playNum");
    m.needPay = integer(map, "needPay");
    m.goodsId = text(map, "goodsId");
    m.alreadyBuy = boolean(map, "alreadyBuy");
    m.knowledgeType = integer(map, "knowledgeType");
    // The parameter named map hides the mapreader function of the same name, so this call must
    // stay qualified despite the using directive above.
    m.merGoodsOfKnowledge = QUROMerGoodsOfKnowledge::fromMap(mapreader::map(map, "merGoodsOfKnowledge"));
    m.knowledgeCollectStatus = boolean(map, "knowledgeCollectStatus");
    // These two counts are read as text, while playNum and shareCount are read as numbers.
    m.collectCount = text(map, "collectCount");
    m.commentCount = text(map, "commentCount");
    m.shareCount = integer(map, "shareCount");
    m.bundleId = text(map, "bundleId");
    m.coverUrl = text(map, "coverUrl");
    m.alyId = text(map, "alyId");
    m.itemId = text(map, "itemId");
    m.freeScope = text(map, "freeScope");
    m.title = text(map, "title");
    return m;
}
