/*
 * Converts a raw section entry into the display item, copying just the fields whose flags are set
 * and leaving the others empty.
 */
#include "uisection/QUROGlobalSectionBaseItem.h"

#include "uisection/BlockItem.h"

QUROGlobalSectionBaseItem QUROGlobalSectionBaseItem::fromBlockItem(const BlockItem &item, BlockFields fields)
{
    QUROGlobalSectionBaseItem out;
    // The flags are captured by value and the target by reference, so each call below writes
    // straight into out.
    const auto take = [fields](BlockField field, QString &to, const QString &from) {
        if (fields.testFlag(field))
            to = from;
    };
    take(BlockField::Title, out.itemTitle, item.itemTitle);
    take(BlockField::Desc, out.itemDesc, item.itemDesc);
    take(BlockField::Image, out.imageUrl, item.imgUrl);
    take(BlockField::Jump, out.jumpUrl, item.jumpUrl);
    take(BlockField::Detail, out.detailId, item.detailId);
    take(BlockField::Skip, out.skipType, item.skipType);
    return out;
}

#include "moc_QUROGlobalSectionBaseItem.cpp"
