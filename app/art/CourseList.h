/*
 * Holds a course as plain members and pairs them, in one compile-time table, with a JSON key and a
 * rule for each value. The record passes itself to its JsonRecord base as the template argument,
 * and because fields() is static the table can be read without an instance. A member and its row
 * in the table have to change together.
 */
#pragma once

#include "art/ArtNumberRule.h"
#include "core/JsonRecord.h"

// One course an organisation sells online.
struct CourseList : JsonRecord<CourseList>
{
    qint64 id = 0;
    qint64 orgId = 0;
    QString title;
    QString intro;
    QString cover;
    double price = 0;
    double originPrice = 0;
    QString onlineTime;
    QString offlineTime;
    QString detailDesc;
    QString markSchoolAge;
    QString markApplicableStage;
    QString markClassHours;
    QString markClassType;
    qint64 sort = 0;
    QString status;
    QString recommendFlag;
    QString createBy;
    QString createTime;
    QString updateBy;
    QString updateTime;
    QString delFlag;
    // Kept as raw JSON under rule::any, the one member with no fixed C++ type, so a reader has to
    // check what it holds before converting it.
    Json yearSoldCount;
    QString courseLabel;

    static constexpr auto fields()
    {
        using M = CourseList;
        // Each row gives key, member and rule, and each key repeats its member's name. offlineTime
        // and markClassType are the two texts under rule::text instead of rule::textRequired, and
        // the two prices, being doubles, take artrule::number where the other numbers take
        // rule::integerRequired.
        return std::tuple{field("id", &M::id, rule::integerRequired),
                          field("orgId", &M::orgId, rule::integerRequired),
                          field("title", &M::title, rule::textRequired),
                          field("intro", &M::intro, rule::textRequired),
                          field("cover", &M::cover, rule::textRequired),
                          field("price", &M::price, artrule::number),
                          field("originPrice", &M::originPrice, artrule::number),
                          field("onlineTime", &M::onlineTime, rule::textRequired),
                          field("offlineTime", &M::offlineTime, rule::text),
                          field("detailDesc", &M::detailDesc, rule::textRequired),
                          field("markSchoolAge", &M::markSchoolAge, rule::textRequired),
                          field("markApplicableStage", &M::markApplicableStage, rule::textRequired),
                          field("markClassHours", &M::markClassHours, rule::textRequired),
                          field("markClassType", &M::markClassType, rule::text),
                          field("sort", &M::sort, rule::integerRequired),
                          field("status", &M::status, rule::textRequired),
                          field("recommendFlag", &M::recommendFlag, rule::textRequired),
                          field("createBy", &M::createBy, rule::textRequired),
                          field("createTime", &M::createTime, rule::textRequired),
                          field("updateBy", &M::updateBy, rule::textRequired),
                          field("updateTime", &M::updateTime, rule::textRequired),
                          field("delFlag", &M::delFlag, rule::textRequired),
                          field("yearSoldCount", &M::yearSoldCount, rule::any),
                          field("courseLabel", &M::courseLabel, rule::textRequired)};
    }
};
