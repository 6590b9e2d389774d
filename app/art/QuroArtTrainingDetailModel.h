/*
 * Holds the full record of one organisation, read from service JSON in one pass and written back
 * under the same keys. The choice of rule per field decides how tolerant the reading is: required
 * keys reject absent or null, optional ones keep "nothing" apart from an empty value, and raw JSON
 * members take any type. Nested courses and organisations are parsed as part of the same call, so
 * the result is either complete or a single error with the path of the first field that failed.
 */
#pragma once

#include "art/ArtNumberRule.h"
#include "art/CourseList.h"
#include "core/JsonRecord.h"

#include <optional>

// One organisation with its courses and organisations of the same kind.
struct QuroArtTrainingDetailModel : JsonRecord<QuroArtTrainingDetailModel>
{
    qint64 orgId = 0;
    // Raw JSON, as rule::any does no type check: a number, a text or null is kept as sent, so code
    // that uses it must test the type first.
    Json applyId;
    qint64 sysUserId = 0;
    QString orgName;
    QString orgLogo;
    QString orgIntro;
    double orgScore = 0;
    QString orgContact;
    QString orgContactTel;
    // Must be present as an integer. QuroArtSubCategoryListModel has a member of the same name
    // that is raw JSON instead, so the two can't be swapped freely.
    qint64 categoryFirst = 0;
    qint64 categorySecond = 0;
    // Empty optional when the key is absent or null, which differs from a sent "". Test
    // has_value() before use; a number or other non-text value fails the parse.
    std::optional<QString> categoryFirstName;
    std::optional<QString> categorySecondShortName;
    std::optional<QString> categorySecondName;
    // Text, unlike the two integer levels above: a reply with 12 instead of "12" is rejected.
    QString categoryThird;
    QString addrProvinceCode;
    QString addrProvince;
    QString addrCityCode;
    QString addrCity;
    QString addrCountyCode;
    QString addrCounty;
    QString addrDetail;
    // Either coordinate can be unset by itself, so check both before placing the organisation on a
    // map.
    std::optional<double> addrLng;
    std::optional<double> addrLat;
    QString addrLocation;
    QString studentScale;
    QString orgLabels;
    std::optional<QString> environmentPics;
    Json environmentVideos;
    QString status;
    QString createBy;
    QString createTime;
    QString updateBy;
    QString updateTime;
    QString delFlag;
    // Three states: true, false, and nothing when the service did not say. Testing the optional
    // itself tells whether a value came, not whether it is true.
    std::optional<bool> hasConsultant;
    Json bannerList;
    // One course that breaks its own rules fails the whole organisation; entries are not skipped.
    QList<std::shared_ptr<const CourseList>> courseList;
    Json artTeacherList;
    Json artStudentList;
    // Each entry is read with this same field table, so the required keys apply to it too: a first
    // entry without orgId fails the whole parse at otherOrgList[0].orgId. An absent or null list
    // reads as empty, which is also what ends the recursion.
    QList<std::shared_ptr<const QuroArtTrainingDetailModel>> otherOrgList;
    Json artOrgCommentsList;
    // Lenient, unlike the identifiers: absent or null reads as 0, so 0 can also mean that no count
    // was sent. A value such as 3.0 is still an error.
    qint64 commentsCount = 0;
    Json orgLabelList;
    std::optional<QString> shareUrl;
    std::optional<QString> orgDetailDesc;
    Json bankName;
    Json bankAccountNumber;
    std::optional<QString> source;
    qint64 sellCnt = 0;
    // Text rather than a number, so it can't be compared or sorted numerically without converting
    // it; a bare JSON number is rejected.
    std::optional<QString> distance;

    static constexpr auto fields()
    {
        using M = QuroArtTrainingDetailModel;
        // The order here is the order of keys in toJson and of the checks in fromJson, which stops
        // at the first failure. Keys are searched from just after the previous hit, so keeping the
        // service's order keeps reading quick; another order still works.
        return std::tuple{field("orgId", &M::orgId, rule::integerRequired),
                          field("applyId", &M::applyId, rule::any),
                          field("sysUserId", &M::sysUserId, rule::integerRequired),
                          field("orgName", &M::orgName, rule::textRequired),
                          field("orgLogo", &M::orgLogo, rule::textRequired),
                          field("orgIntro", &M::orgIntro, rule::textRequired),
                          field("orgScore", &M::orgScore, artrule::number),
                          field("orgContact", &M::orgContact, rule::textRequired),
                          field("orgContactTel", &M::orgContactTel, rule::textRequired),
                          field("categoryFirst", &M::categoryFirst, rule::integerRequired),
                          field("categorySecond", &M::categorySecond, rule::integerRequired),
                          field("categoryFirstName", &M::categoryFirstName, rule::optional),
                          field("categorySecondShortName", &M::categorySecondShortName, rule::optional),
                          field("categorySecondName", &M::categorySecondName, rule::optional),
                          field("categoryThird", &M::categoryThird, rule::textRequired),
                          field("addrProvinceCode", &M::addrProvinceCode, rule::textRequired),
                          field("addrProvince", &M::addrProvince, rule::textRequired),
                          field("addrCityCode", &M::addrCityCode, rule::textRequired),
                          field("addrCity", &M::addrCity, rule::textRequired),
                          field("addrCountyCode", &M::addrCountyCode, rule::textRequired),
                          field("addrCounty", &M::addrCounty, rule::textRequired),
                          field("addrDetail", &M::addrDetail, rule::textRequired),
                          field("addrLng", &M::addrLng, artrule::coordinate),
                          field("addrLat", &M::addrLat, artrule::coordinate),
                          field("addrLocation", &M::addrLocation, rule::textRequired),
                          field("studentScale", &M::studentScale, rule::textRequired),
                          field("orgLabels", &M::orgLabels, rule::textRequired),
                          field("environmentPics", &M::environmentPics, rule::optional),
                          field("environmentVideos", &M::environmentVideos, rule::any),
                          field("status", &M::status, rule::textRequired),
                          field("createBy", &M::createBy, rule::textRequired),
                          field("createTime", &M::createTime, rule::textRequired),
                          field("updateBy", &M::updateBy, rule::textRequired),
                          field("updateTime", &M::updateTime, rule::textRequired),
                          field("delFlag", &M::delFlag, rule::textRequired),
                          field("hasConsultant", &M::hasConsultant, rule::optional),
                          field("bannerList", &M::bannerList, rule::any),
                          field("courseList", &M::courseList, rule::record),
                          field("artTeacherList", &M::artTeacherList, rule::any),
                          field("artStudentList", &M::artStudentList, rule::any),
                          field("otherOrgList", &M::otherOrgList, rule::record),
                          field("artOrgCommentsList", &M::artOrgCommentsList, rule::any),
                          field("commentsCount", &M::commentsCount, rule::integer),
                          field("orgLabelList", &M::orgLabelList, rule::any),
                          field("shareUrl", &M::shareUrl, rule::optional),
                          field("orgDetailDesc", &M::orgDetailDesc, rule::optional),
                          field("bankName", &M::bankName, rule::any),
                          field("bankAccountNumber", &M::bankAccountNumber, rule::any),
                          field("source", &M::source, rule::optional),
                          field("sellCnt", &M::sellCnt, rule::integer),
                          field("distance", &M::distance, rule::optional)};
    }
};
