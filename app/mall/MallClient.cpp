/*
 * Posts the mall requests and converts their replies into display items. Most methods give the
 * items helper a path, parameters, the list member of the reply record and a converter;
 * recommendations does its own mapping because it returns a position name along with the items. No
 * result is kept between calls.
 */
#include "mall/MallClient.h"

#include "mall/MallReplies.h"

namespace {

// Reads reply R and turns each entry of its list into an item.
template <class R, class List, class Convert>
ServiceFuture<MallClient::Items> items(const QString &path, const Json &params, List R::*list, Convert convert)
{
    // The member pointer picks the list to read, so one helper serves replies of different shapes.
    // The lambda captures it and the converter by value because it may run after this function has
    // returned.
    return service::map(service::post(path, params), [list, convert](const Json &body) -> ServiceResult<MallClient::Items> {
        auto reply = service::record<R>(body);
        // A body that does not fit the record ends in its error, not in an empty list; an empty
        // list means the reply had no entries.
        if (!reply)
            return reply.error();
        MallClient::Items out;
        for (const auto &entry : (*reply.value()).*list)
            out.append(convert(*entry));
        return out;
    });
}

} // namespace

ServiceFuture<MallClient::Items> MallClient::categories() const
{
    return items(QStringLiteral("/mer/mall/getChantCategoryList"), Json::object(),
                 &MallCategoryReply::chantCategoryList, &QUROMallHomeItem::fromCategory);
}

ServiceFuture<MallClient::Items> MallClient::categoryBanners(qint64 categoryId) const
{
    return items(QStringLiteral("/mer/v1/getChantCatePageSectionList"), Json{{"chantCate", categoryId}},
                 &MallBannerReply::merMallGoodsSectionList, &QUROMallHomeItem::fromBanner);
}

ServiceFuture<MallClient::Items> MallClient::smallCategories(qint64 categoryId) const
{
    // Shares the reply record and converter with categories; only the path and the parent category
    // differ.
    return items(QStringLiteral("/mer/mall/getSmallCategoryList"), Json{{"cateId", categoryId}},
                 &MallCategoryReply::chantCategoryList, &QUROMallHomeItem::fromCategory);
}

ServiceFuture<MallClient::Items> MallClient::goods(qint64 categoryId) const
{
    Json params = Json::object();
    params["bigCategory"] = categoryId;
    params["searchType"] = "perPrice";
    params["searchModel"] = "desc";
    // Asks for the first page only, so goods beyond the first 100 are not requested here.
    params["pageNum"] = 1;
    params["pageSize"] = 100;
    return items(QStringLiteral("/mer/mall/selectVipGoodsList"), params, &MallGoodsReply::list,
                 &QUROMallHomeItem::fromProduct);
}

ServiceFuture<MallClient::Position> MallClient::recommendations(const QString &recPosition) const
{
    Json params = Json::object();
    // Page size and number go out as text here and in personalGoods, but as numbers in goods.
    params["pageSize"] = "100";
    params["pageNum"] = "1";
    params["recPosition"] = recPosition.toStdString();
    return service::map(service::post(QStringLiteral("/mkt/getRecObjectList"), params),
                        [](const Json &body) -> ServiceResult<Position> {
                            auto reply = service::record<MallRecReply>(body);
                            if (!reply)
                                return reply.error();
                            Position position;
                            for (const auto &entry : reply.value()->allAdvList)
                                position.items.append(QUROMallHomeItem::fromRecommendation(*entry));
                            // The name comes from the first entry of the reply, not from the
                            // argument. The check is needed because first() requires a non-empty
                            // list.
                            if (!reply.value()->allAdvList.isEmpty())
                                position.recPosition = reply.value()->allAdvList.first()->recPosition;
                            return position;
                        });
}

ServiceFuture<MallClient::Items> MallClient::personalGoods() const
{
    Json params = Json::object();
    params["pageSize"] = "200";
    params["pageNum"] = "1";
    return items(QStringLiteral("/mer/mall/getPersonRecommendGoodsList"), params, &MallGoodsReply::list,
                 &QUROMallHomeItem::fromProduct);
}
