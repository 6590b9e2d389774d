/*
 * Maps the JSON bodies of the mall replies to typed structs. Each struct names itself as the
 * base's template argument and lists its JSON key, member and rule in fields(), which is the
 * description the base works from. The list elements are shared pointers to const records, so
 * copying a reply shares the records instead of duplicating them.
 */
#pragma once

#include "core/JsonRecord.h"
#include "mall/QuroMallHomeNaviModel.h"
#include "mall/QuroMallHomeRecModel.h"
#include "mall/QuroMallOtherBannerModel.h"
#include "mall/QuroMallProductModel.h"

// The bodies of the mall requests: one list each.

struct MallCategoryReply : JsonRecord<MallCategoryReply>
{
    QList<std::shared_ptr<const QuroMallHomeNaviModel>> chantCategoryList;
    static constexpr auto fields()
    {
        // The key is a plain string, so renaming the member does not change the JSON name.
        return std::tuple{field("chantCategoryList", &MallCategoryReply::chantCategoryList, rule::record)};
    }
};

struct MallBannerReply : JsonRecord<MallBannerReply>
{
    QList<std::shared_ptr<const QuroMallOtherBannerModel>> merMallGoodsSectionList;
    static constexpr auto fields()
    {
        return std::tuple{field("merMallGoodsSectionList", &MallBannerReply::merMallGoodsSectionList, rule::record)};
    }
};

struct MallGoodsReply : JsonRecord<MallGoodsReply>
{
    QList<std::shared_ptr<const QuroMallProductModel>> list;
    static constexpr auto fields() { return std::tuple{field("list", &MallGoodsReply::list, rule::record)}; }
};

struct MallRecReply : JsonRecord<MallRecReply>
{
    QList<std::shared_ptr<const QuroMallHomeRecModel>> allAdvList;
    static constexpr auto fields()
    {
        return std::tuple{field("allAdvList", &MallRecReply::allAdvList, rule::record)};
    }
};
