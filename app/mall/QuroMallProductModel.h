/*
 * Reads one product through the fields() table, where the rule follows the member's type: prices,
 * optional values and lists each have their own. Nested lists are kept as raw Json instead of
 * being turned into records. A member added here without a row in fields() keeps its initial
 * value.
 */
#pragma once

#include "core/JsonRecord.h"
#include "mall/MallRules.h"

// A product of a goods list. The members after totalsales are only checked
// for their type.
struct QuroMallProductModel : JsonRecord<QuroMallProductModel>
{
    QString mallGoodsId;
    QString mallGoodsName;
    QString mallGoodsDes;
    // Prices are binary floating point, so sums can differ in the last digits: 0.1 + 0.2 is not
    // exactly 0.3. Round before showing a computed price and do not compare two with ==.
    double oriPrice = 0.0;
    double perPrice = 0.0;
    QString mallGoodsEspImg;
    qint64 totalsales = 0;

    double strategyPrice = 0.0;
    // An empty optional differs from a held 0, so use value_or() only where the two may be treated
    // alike.
    std::optional<qint64> bigCategory;
    std::optional<qint64> smallCategory;
    std::optional<qint64> beansPrice;
    std::optional<qint64> mallGoodsShowAmount;
    std::optional<qint64> soldAmount;
    std::optional<qint64> recommendStatus;
    std::optional<QString> categoryName;
    std::optional<QString> buyType;
    std::optional<QString> mallGoodsLabel;
    // There are three states here: unset, false and true. A bare "if (newFlag)" tests presence and
    // passes for a held false; newFlag.value_or(false) gives the value itself.
    std::optional<bool> newFlag;
    // These four go through mallrule::list and stay unparsed, so code that uses an item must check
    // its shape itself.
    Json qualityRspDTO;
    Json chantCoupons;
    Json goodsCoupons;
    Json goodsSkuList;

    // The rule has to suit the member: the three doubles take mallrule::price, totalsales takes
    // rule::integer and the std::optional members take rule::optional. Changing a member's type
    // means looking at its rule too.
    static constexpr auto fields()
    {
        using M = QuroMallProductModel;
        return std::tuple{field("mallGoodsId", &M::mallGoodsId, rule::text),
                          field("mallGoodsName", &M::mallGoodsName, rule::text),
                          field("mallGoodsDes", &M::mallGoodsDes, rule::text),
                          field("oriPrice", &M::oriPrice, mallrule::price),
                          field("perPrice", &M::perPrice, mallrule::price),
                          field("mallGoodsEspImg", &M::mallGoodsEspImg, rule::text),
                          field("totalsales", &M::totalsales, rule::integer),
                          field("strategyPrice", &M::strategyPrice, mallrule::price),
                          field("bigCategory", &M::bigCategory, rule::optional),
                          field("smallCategory", &M::smallCategory, rule::optional),
                          field("beansPrice", &M::beansPrice, rule::optional),
                          field("mallGoodsShowAmount", &M::mallGoodsShowAmount, rule::optional),
                          field("soldAmount", &M::soldAmount, rule::optional),
                          field("recommendStatus", &M::recommendStatus, rule::optional),
                          field("categoryName", &M::categoryName, rule::optional),
                          field("buyType", &M::buyType, rule::optional),
                          field("mallGoodsLabel", &M::mallGoodsLabel, rule::optional),
                          field("newFlag", &M::newFlag, rule::optional),
                          field("qualityRspDTO", &M::qualityRspDTO, mallrule::list),
                          field("chantCoupons", &M::chantCoupons, mallrule::list),
                          field("goodsCoupons", &M::goodsCoupons, mallrule::list),
                          field("goodsSkuList", &M::goodsSkuList, mallrule::list)};
    }
};
