/*
 * Copies the goods entries of a map into a plain value, one key per field, through the mapreader
 * helpers.
 */
#include "QUROMerGoodsOfKnowledge.h"

#include "MapReader.h"

using namespace mapreader;

QUROMerGoodsOfKnowledge QUROMerGoodsOfKnowledge::fromMap(const QVariantMap &map)
{
    QUROMerGoodsOfKnowledge g;
    g.id = text(map, "id");
    g.merId = text(map, "merId");
    g.type = text(map, "type");
    g.salesPrice = integer(map, "salesPrice");
    g.salesProm = integer(map, "salesProm");
    return g;
}
