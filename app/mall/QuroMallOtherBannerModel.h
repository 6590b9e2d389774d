/*
 * Reads one banner through the fields() table, which gives each JSON key a member and a rule. The
 * std::optional members can hold "no value" apart from 0 or empty text, while the plain ones start
 * from a default and have no such state.
 */
#pragma once

#include "core/JsonRecord.h"
#include "mall/MallRules.h"

// A banner entry of a category page; jumpId is the product it opens. The
// members after jumpId are only checked for their type.
struct QuroMallOtherBannerModel : JsonRecord<QuroMallOtherBannerModel>
{
    QString name;
    QString imagePath;
    QString jumpId;

    QString createDate;
    QString modifyDate;
    // Starts at 0, which may also be a real value, so the member alone does not tell the two
    // apart.
    qint64 sort = 0;
    // Test these optionals before use: dereferencing an empty one is undefined behaviour, and
    // value() throws.
    std::optional<qint64> id;
    std::optional<qint64> grade;
    std::optional<qint64> columns;
    std::optional<qint64> chantCate;
    std::optional<qint64> jumpType;
    std::optional<QString> chantId;
    std::optional<QString> style;
    // Read by mallrule::flag into a plain bool, so callers see true or false and no unset state.
    bool del = false;

    static constexpr auto fields()
    {
        using M = QuroMallOtherBannerModel;
        return std::tuple{field("name", &M::name, rule::text),
                          field("imagePath", &M::imagePath, rule::text),
                          field("jumpId", &M::jumpId, rule::text),
                          field("createDate", &M::createDate, rule::textRequired),
                          field("modifyDate", &M::modifyDate, rule::textRequired),
                          field("sort", &M::sort, rule::integer),
                          field("id", &M::id, rule::optional),
                          field("grade", &M::grade, rule::optional),
                          field("columns", &M::columns, rule::optional),
                          field("chantCate", &M::chantCate, rule::optional),
                          field("jumpType", &M::jumpType, rule::optional),
                          field("chantId", &M::chantId, rule::optional),
                          field("style", &M::style, rule::optional),
                          field("del", &M::del, mallrule::flag)};
    }
};
