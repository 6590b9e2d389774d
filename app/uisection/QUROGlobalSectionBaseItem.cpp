#include "uisection/QUROGlobalSectionBaseItem.h"

#include "uisection/BlockItem.h"

QUROGlobalSectionBaseItem QUROGlobalSectionBaseItem::fromBlockItem(const BlockItem &item)
{
    QUROGlobalSectionBaseItem out;
    out.itemTitle = item.itemTitle;
    out.itemDesc = item.itemDesc;
    out.imageUrl = item.imgUrl;
    out.jumpUrl = item.jumpUrl;
    out.detailId = item.detailId;
    out.skipType = item.skipType;
    return out;
}

QVariantMap QUROGlobalSectionBaseItem::toVariantMap() const
{
    return {{QStringLiteral("itemId"), itemId},       {QStringLiteral("itemTitle"), itemTitle},
            {QStringLiteral("itemDesc"), itemDesc},   {QStringLiteral("imageUrl"), imageUrl},
            {QStringLiteral("jumpUrl"), jumpUrl},     {QStringLiteral("detailId"), detailId},
            {QStringLiteral("skipType"), skipType}};
}
