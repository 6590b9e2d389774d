/*
 * Ties the JSON keys of a district to members and reading rules; the filter panel makes its
 * district entries from these records.
 */
#pragma once

#include "core/JsonRecord.h"

// A district of a city.
struct QuroArtAreasModel : JsonRecord<QuroArtAreasModel>
{
    QString modifyTime;
    QString createTime;
    qint64 id = 0;
    // The panel uses this text as the entry's value, not the numeric id, and keeps cityid beside
    // it as value2.
    QString areaid;
    QString area;
    QString cityid;

    static constexpr auto fields()
    {
        using M = QuroArtAreasModel;
        return std::tuple{field("modifyTime", &M::modifyTime, rule::text),
                          field("createTime", &M::createTime, rule::text),
                          field("id", &M::id, rule::integerRequired),
                          field("areaid", &M::areaid, rule::textRequired),
                          field("area", &M::area, rule::textRequired),
                          field("cityid", &M::cityid, rule::textRequired)};
    }
};
