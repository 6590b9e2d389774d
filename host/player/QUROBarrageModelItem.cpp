/*
 * Turns a reply body into comments by reading each map in the list field by field, skipping
 * entries that are not maps.
 */
#include "QUROBarrageModelItem.h"

#include "MapReader.h"

using namespace mapreader;

QList<QUROBarrageModelItem> QUROBarrageModelItem::listFrom(const QVariant &body)
{
    QList<QUROBarrageModelItem> items;
    if (body.typeId() != QMetaType::QVariantList)
        return items;
    for (const QVariant &entry : body.toList()) {
        if (entry.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap map = entry.toMap();
        QUROBarrageModelItem b;
        b.id = integer(map, "id");
        b.mode = integer(map, "mode");
        b.content = text(map, "content");
        b.stime = integer(map, "stime");
        b.size = integer(map, "size");
        b.color = text(map, "color");
        b.userId = text(map, "userId");
        // A comment without text would have nothing to show, so it is dropped even if its other
        // fields are filled.
        if (!b.content.isEmpty())
            items.append(b);
    }
    return items;
}
