/*
 * Ties the JSON keys of a page of advertisements to members and reading rules.
 */
#pragma once

#include "core/JsonRecord.h"
#include "uisection/AllAdvList.h"

// The banner advertisements of the art-training home.
struct QuroArtBannerModel : JsonRecord<QuroArtBannerModel>
{
    qint64 pageNum = 0;
    qint64 pageSize = 0;
    qint64 totalPages = 0;
    // The entries are shared and const, so passing the list to the banner section copies no
    // advertisement. An empty list still leads to a banner section.
    QList<std::shared_ptr<const AllAdvList>> allAdvList;

    static constexpr auto fields()
    {
        using M = QuroArtBannerModel;
        return std::tuple{field("pageNum", &M::pageNum, rule::integerRequired),
                          field("pageSize", &M::pageSize, rule::integerRequired),
                          field("totalPages", &M::totalPages, rule::integerRequired),
                          field("allAdvList", &M::allAdvList, rule::record)};
    }
};
