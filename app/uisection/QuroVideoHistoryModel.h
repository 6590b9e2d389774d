/*
 * Ties one JSON watch-history entry to a plain struct: the members hold the values, and the table
 * in fields() pairs each member with its key and a rule for the base template.
 */
#pragma once

#include "core/JsonRecord.h"

// One entry of the user's watch history.
struct QuroVideoHistoryModel : JsonRecord<QuroVideoHistoryModel>
{
    QString resId;
    QString videoId;
    QString bundleId;
    QString title;
    QString descript;
    QString alyUrl;
    QString alyId;
    QDateTime createTime;
    // Starts at 0, like the other two integers, so a default-constructed entry holds no
    // indeterminate number.
    qint64 markSort = 0;
    QString type;
    // Stays raw Json under rule::any, so a reader must check what kind of value it holds before
    // using it.
    Json playTime;
    Json lastPlayTime;
    qint64 recommendStatus = 0;
    qint64 bundleType = 0;

    // A new member needs its own row here, as nothing else in the struct names its key.
    static constexpr auto fields()
    {
        using M = QuroVideoHistoryModel;
        return std::tuple{field("resId", &M::resId, rule::textRequired),
                          field("videoId", &M::videoId, rule::textRequired),
                          field("bundleId", &M::bundleId, rule::textRequired),
                          field("title", &M::title, rule::textRequired),
                          field("descript", &M::descript, rule::textRequired),
                          field("alyUrl", &M::alyUrl, rule::textRequired),
                          field("alyId", &M::alyId, rule::textRequired),
                          field("createTime", &M::createTime, rule::dayRequired),
                          field("markSort", &M::markSort, rule::integerRequired),
                          field("type", &M::type, rule::text),
                          field("playTime", &M::playTime, rule::any),
                          field("lastPlayTime", &M::lastPlayTime, rule::any),
                          field("recommendStatus", &M::recommendStatus, rule::integerRequired),
                          field("bundleType", &M::bundleType, rule::integerRequired)};
    }
};
