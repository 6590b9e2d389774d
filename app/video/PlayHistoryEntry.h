#pragma once

#include "core/JsonRecord.h"

// What the resume needs of one watch-history entry.
struct PlayHistoryEntry : JsonRecord<PlayHistoryEntry>
{
    QString videoId;
    QString bundleId;
    QString alyId;
    Json playTime; // seconds, as a number or as decimal text

    static constexpr auto fields()
    {
        using M = PlayHistoryEntry;
        return std::tuple{field("videoId", &M::videoId, rule::textRequired),
                          field("bundleId", &M::bundleId, rule::textRequired),
                          field("alyId", &M::alyId, rule::textRequired),
                          field("playTime", &M::playTime, rule::any)};
    }
};
