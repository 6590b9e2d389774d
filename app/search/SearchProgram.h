/*
 * Reads one programme from JSON, the level between SearchModel and SearchGroup.
 */
#pragma once

#include "core/JsonRecord.h"
#include "search/SearchGroup.h"

// A programme of a search result, with its episodes in groups.
struct SearchProgram : JsonRecord<SearchProgram>
{
    QString programName;
    QString title;
    QString description;
    QString imageUrl;
    QString type;
    QString skipType;
    QString itemId;
    QList<std::shared_ptr<const SearchGroup>> groups;
    // rule::any asks for no particular shape, so check the type before reading it. The episodes as
    // typed records are in `groups`.
    Json videos; // kept as sent

    static constexpr auto fields()
    {
        using M = SearchProgram;
        // The seven text members share one type, so the compiler does not notice when two of them
        // are swapped between rows.
        return std::tuple{field("programName", &M::programName, rule::textRequired),
                          field("title", &M::title, rule::textRequired),
                          field("description", &M::description, rule::textRequired),
                          field("imageUrl", &M::imageUrl, rule::textRequired),
                          field("type", &M::type, rule::textRequired),
                          field("skipType", &M::skipType, rule::textRequired),
                          field("itemId", &M::itemId, rule::textRequired),
                          field("groups", &M::groups, rule::record),
                          field("videos", &M::videos, rule::any)};
    }
};
