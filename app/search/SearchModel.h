/*
 * The root record of a search reply, which SearchClient reads from the unwrapped data object;
 * programmes hold groups, and groups hold videos.
 */
#pragma once

#include "core/JsonRecord.h"
#include "search/SearchProgram.h"
#include "uisection/BlockList.h"

// A search result: the matching programmes and single videos.
struct SearchModel : JsonRecord<SearchModel>
{
    // Both counts are read as sent and not compared here with the lengths of the lists.
    qint64 totalCount = 0;
    qint64 videoCount = 0;
    QList<std::shared_ptr<const SearchProgram>> programs;
    QList<std::shared_ptr<const SearchVideo>> videos;

    static constexpr auto fields()
    {
        using M = SearchModel;
        return std::tuple{field("totalCount", &M::totalCount, rule::integerRequired),
                          field("videoCount", &M::videoCount, rule::integerRequired),
                          field("programs", &M::programs, RequiredRecordListRule{}),
                          field("videos", &M::videos, RequiredRecordListRule{})};
    }
};
