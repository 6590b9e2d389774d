/*
 * Maps one recommendation entry from JSON keys to typed members through a single table, fields().
 * Each row of it gives a key, the member that takes the value and the rule applied, and the
 * JsonRecord base works from these rows, so the struct has no parsing code of its own. A new
 * member needs both a declaration and a row here.
 */
#pragma once

#include "core/JsonRecord.h"
#include "mall/MallRules.h"

// An entry of a configured recommendation position.
struct QuroMallHomeRecModel : JsonRecord<QuroMallHomeRecModel>
{
    // Held as raw Json under rule::any, so its type is left open and code that reads it has to
    // check the type before converting.
    Json modifyTime;
    Json createTime;
    QString id;
    QString recPosition;
    QString title;
    QString descript;
    Json tag;
    QString skipType;
    QString resourceId;
    QString imgUrl;
    QString itemId;
    QString customImgResid;
    QString customImgUrl;
    Json customImgWidth;
    Json customImgHeight;
    // Unlike createTime and modifyTime, these two are converted to QDateTime on reading, so they
    // can be compared as dates directly.
    QDateTime upDate;
    QDateTime downDate;
    // This is text, not a number: compared as strings, "10" comes before "9", so convert it before
    // ordering by value.
    QString sort;
    QString positionCode;
    QString program;
    QString skipCode;
    QString skipName;
    QString extendedField1;
    QString extendedField2;
    QString extendedField3;
    QString extendedField4;
    // Stays raw Json under a mall rule, while extendedField1 to extendedField4 are text, so code
    // that handles the five alike has to treat this one apart.
    Json extendedField5;
    // The initial 0 gives a default-constructed record a defined value; the member itself has no
    // separate state for "not set".
    qint64 platType = 0;
    Json resId;
    Json coverUrl;
    Json videoId;
    QString videoType;
    qint64 advType = 0;
    QString advIndex;

    // The key strings are independent of the member names, so renaming a C++ member leaves the
    // JSON key alone. A key has to keep the spelling used in the JSON, as with "descript".
    static constexpr auto fields()
    {
        using M = QuroMallHomeRecModel;
        return std::tuple{field("modifyTime", &M::modifyTime, rule::any),
                          field("createTime", &M::createTime, rule::any),
                          field("id", &M::id, rule::text),
                          field("recPosition", &M::recPosition, rule::textRequired),
                          field("title", &M::title, rule::textRequired),
                          field("descript", &M::descript, rule::text),
                          field("tag", &M::tag, rule::any),
                          field("skipType", &M::skipType, rule::textRequired),
                          field("resourceId", &M::resourceId, rule::textRequired),
                          field("imgUrl", &M::imgUrl, rule::textRequired),
                          field("itemId", &M::itemId, rule::textRequired),
                          field("customImgResid", &M::customImgResid, rule::textRequired),
                          field("customImgUrl", &M::customImgUrl, rule::textRequired),
                          field("customImgWidth", &M::customImgWidth, rule::any),
                          field("customImgHeight", &M::customImgHeight, rule::any),
                          field("upDate", &M::upDate, rule::dateRequired),
                          field("downDate", &M::downDate, rule::dateRequired),
                          field("sort", &M::sort, rule::textRequired),
                          field("positionCode", &M::positionCode, rule::textRequired),
                          field("program", &M::program, rule::textRequired),
                          field("skipCode", &M::skipCode, rule::textRequired),
                          field("skipName", &M::skipName, rule::textRequired),
                          field("extendedField1", &M::extendedField1, rule::text),
                          field("extendedField2", &M::extendedField2, rule::text),
                          field("extendedField3", &M::extendedField3, rule::text),
                          field("extendedField4", &M::extendedField4, rule::text),
                          field("extendedField5", &M::extendedField5, mallrule::anyOrEmptyText),
                          field("platType", &M::platType, rule::integerRequired),
                          field("resId", &M::resId, rule::any),
                          field("coverUrl", &M::coverUrl, rule::any),
                          field("videoId", &M::videoId, rule::any),
                          field("videoType", &M::videoType, rule::text),
                          field("advType", &M::advType, rule::integerRequired),
                          field("advIndex", &M::advIndex, rule::textRequired)};
    }
};
