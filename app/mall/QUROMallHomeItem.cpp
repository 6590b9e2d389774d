/*
 * Converts the different mall reply records into the one item type the screens share, and formats
 * prices for display. Each factory fills just the fields its source offers; the rest keep their
 * defaults, such as an empty text or an unset price.
 */
#include "mall/QUROMallHomeItem.h"

#include "mall/QuroMallHomeNaviModel.h"
#include "mall/QuroMallHomeRecModel.h"
#include "mall/QuroMallOtherBannerModel.h"
#include "mall/QuroMallProductModel.h"

#include <algorithm>
#include <limits>

QUROMallHomeItem QUROMallHomeItem::fromCategory(const QuroMallHomeNaviModel &category)
{
    QUROMallHomeItem item;
    item.itemId = category.cateId;
    item.itemTitle = category.name;
    item.imageUrl = category.imagePath;
    return item;
}

QUROMallHomeItem QUROMallHomeItem::fromProduct(const QuroMallProductModel &product)
{
    QUROMallHomeItem item;
    item.itemId = product.mallGoodsId;
    item.itemTitle = product.mallGoodsName;
    item.itemDesc = product.mallGoodsDes;
    item.imageUrl = product.mallGoodsEspImg;
    item.listPrice = product.oriPrice;
    item.price = product.perPrice;
    // The 64-bit count is limited before narrowing: -5 becomes 0 and 3000000000 becomes 2147483647
    // instead of wrapping.
    item.soldCount = int(std::clamp<qint64>(product.totalsales, 0, std::numeric_limits<int>::max()));
    return item;
}

QUROMallHomeItem QUROMallHomeItem::fromBanner(const QuroMallOtherBannerModel &banner)
{
    QUROMallHomeItem item;
    // The jump target serves as the id, and the carousel later opens it as a goods id.
    item.itemId = banner.jumpId;
    item.itemTitle = banner.name;
    item.imageUrl = banner.imagePath;
    return item;
}

QUROMallHomeItem QUROMallHomeItem::fromRecommendation(const QuroMallHomeRecModel &entry)
{
    QUROMallHomeItem item;
    item.itemId = entry.itemId;
    item.imageUrl = entry.customImgUrl;
    return item;
}

QString QUROMallHomeItem::priceLabel(const std::optional<double> &value)
{
    // An unset price gives an empty text, but a price of 0.0 still shows as "￥0.00".
    if (!value)
        return {};
    return QStringLiteral("￥") + QString::number(*value, 'f', 2);
}

#include "moc_QUROMallHomeItem.cpp"
