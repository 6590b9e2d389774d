/*
 * Reads one video from JSON. The same record serves the episodes in SearchGroup and the single
 * hits in SearchModel, and SearchGridViewViewModel copies five of its texts into a grid cell.
 */
#pragma once

#include "core/JsonRecord.h"

#include <QDateTime>

// A video of a search result (a programme's episode or a single hit).
struct SearchVideo : JsonRecord<SearchVideo>
{
    QString itemId;
    QString title;
    QString descript;
    QString alyUrl;
    QString alyId;
    QString videoType;
    QString skipType;
    // Held as a date here, while QuroSearchRecommendModel keeps its createTime as raw Json.
    QDateTime createTime;
    qint64 markSort = 0;
    // 0 is also the value before anything is read, so it does not prove that the service sent an
    // episode number.
    qint64 episode = 0;
    QString duration;
    QString year;

    static constexpr auto fields()
    {
        using M = SearchVideo;
        return std::tuple{field("itemId", &M::itemId, rule::textRequired),
                          field("title", &M::title, rule::textRequired),
                          field("descript", &M::descript, rule::textRequired),
                          field("alyUrl", &M::alyUrl, rule::textRequired),
                          field("alyId", &M::alyId, rule::textRequired),
                          field("videoType", &M::videoType, rule::textRequired),
                          field("skipType", &M::skipType, rule::textRequired),
                          field("createTime", &M::createTime, rule::dateRequired),
                          field("markSort", &M::markSort, rule::integerRequired),
                          field("episode", &M::episode, rule::integer),
                          field("duration", &M::duration, rule::text),
                          field("year", &M::year, rule::text)};
    }
};
