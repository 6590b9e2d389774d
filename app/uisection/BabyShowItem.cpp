/*
 * Turns a work of an activity into a display item by copying its texts and giving it one fixed
 * skip type.
 */
#include "uisection/BabyShowItem.h"

#include "uisection/ActWorkRspDtoListElement.h"

BabyShowItem BabyShowItem::fromWork(const ActWorkRspDtoListElement &work)
{
    BabyShowItem item;
    item.itemTitle = work.content;
    item.imageUrl = work.resourceUrl;
    item.detailId = work.resourceId;
    item.skipType = QString::fromLatin1(kH5SkipType);
    // The type test comes first because get<qint64>() throws on a string: 12 stays 12, while "12",
    // 3.5 and null give 0.
    item.likes = work.likes.is_number_integer() ? work.likes.get<qint64>() : 0;
    item.userName = work.userName;
    item.userIcon = work.userIcon;
    return item;
}

#include "moc_BabyShowItem.cpp"
