/*
 * Reads one group from JSON, with its episodes as nested SearchVideo records.
 */
#pragma once

#include "core/JsonRecord.h"
#include "search/SearchVideo.h"

// A group of a programme's episodes ("1-20", "21-40", ...).
struct SearchGroup : JsonRecord<SearchGroup>
{
    QString groupName;
    qint64 markSort = 0;
    // The videos are shared and const, so they can be handed on without copying or changing them.
    QList<std::shared_ptr<const SearchVideo>> videos;

    static constexpr auto fields()
    {
        using M = SearchGroup;
        return std::tuple{field("groupName", &M::groupName, rule::textRequired),
                          field("markSort", &M::markSort, rule::integerRequired),
                          field("videos", &M::videos, rule::record)};
    }
};
