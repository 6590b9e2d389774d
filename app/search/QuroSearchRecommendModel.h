/*
 * Maps one JSON object of the recommendation reply to typed members, through a table that ties
 * each key to a member and a rule. SearchClient::recommendationsFrom calls fromJson for each list
 * element and gives up the whole reply when one does not fit.
 */
#pragma once

#include "core/JsonRecord.h"

// A recommended video of the search page ("猜你喜欢").
struct QuroSearchRecommendModel : JsonRecord<QuroSearchRecommendModel>
{
    QString itemId;
    QString title;
    QString descript;
    QString alyUrl;
    QString alyId;
    QString skipType;
    qint64 markSort = 0;
    // These five stay raw Json under rule::any, so check the type before using one.
    Json createTime;
    Json episode;
    Json duration;
    Json year;
    Json videoType;

    static constexpr auto fields()
    {
        using M = QuroSearchRecommendModel;
        // A new member needs a row here as well, since the table links keys to members.
        return std::tuple{field("itemId", &M::itemId, rule::textRequired),
                          field("title", &M::title, rule::textRequired),
                          field("descript", &M::descript, rule::textRequired),
                          field("alyUrl", &M::alyUrl, rule::textRequired),
                          field("alyId", &M::alyId, rule::textRequired),
                          field("skipType", &M::skipType, rule::textRequired),
                          field("markSort", &M::markSort, rule::integerRequired),
                          field("createTime", &M::createTime, rule::any),
                          field("episode", &M::episode, rule::any),
                          field("duration", &M::duration, rule::any),
                          field("year", &M::year, rule::any),
                          field("videoType", &M::videoType, rule::any)};
    }
};
