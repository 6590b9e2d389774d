/*
 * Describes an advertisement as typed members plus a table that ties each JSON key to one member
 * and to the rule that handles its value. The struct passes itself to JsonRecord as a template
 * argument, so the base can reach the static fields() without a virtual call. Values whose type is
 * left open stay Json, while texts, dates and the platform number get a C++ type. A new value
 * therefore takes two edits, a member and its entry in the table.
 */
#pragma once

#include "core/JsonRecord.h"

// One advertisement of the art-training home.
struct AllAdvList : JsonRecord<AllAdvList>
{
    // This and createTime stay raw Json, unlike upDate and downDate, so code that wants a date
    // from them has to inspect and convert the value itself.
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
    // Read through rule::dateRequired; in a record filled by code instead, this and downDate start
    // as invalid QDateTime values.
    QDateTime upDate;
    QDateTime downDate;
    QString sort;
    QString positionCode;
    QString program;
    QString skipCode;
    QString skipName;
    QString extendedField1;
    QString extendedField2;
    QString extendedField3;
    QString extendedField4;
    QString extendedField5;
    qint64 platType = 0;
    Json resId;
    Json coverUrl;
    Json videoId;
    QString videoType;

    // Keys are written out by hand beside member pointers, so renaming a member leaves its JSON
    // key unchanged. The five extendedField entries and videoType use rule::text where the other
    // strings use rule::textRequired.
    static constexpr auto fields()
    {
        using M = AllAdvList;
        return std::tuple{field("modifyTime", &M::modifyTime, rule::any),
                          field("createTime", &M::createTime, rule::any),
                          field("id", &M::id, rule::textRequired),
                          field("recPosition", &M::recPosition, rule::textRequired),
                          field("title", &M::title, rule::textRequired),
                          field("descript", &M::descript, rule::textRequired),
                          field("tag", &M::tag, rule::any),
                          field("skipType", &M::skipType, rule::textRequired),
                          field("resourceId", &M::resourceId, rule::textRequired),
                          field("imgUrl", &M::imgUrl, rule::textRequired),
                          field("itemId", &M::itemId, rule::textRequired),
                          field("customImgResid", &M::customImgResid, rule::textRequired),
                          field("customImgUrl", &M::customImgUrl, rule::textRequired),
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
                          field("extendedField5", &M::extendedField5, rule::text),
                          field("platType", &M::platType, rule::integerRequired),
                          field("resId", &M::resId, rule::any),
                          field("coverUrl", &M::coverUrl, rule::loose),
                          field("videoId", &M::videoId, rule::loose),
                          field("videoType", &M::videoType, rule::text)};
    }
};
