/*
 * Ties the JSON keys of a category to members and reading rules. The home page turns each record
 * into an icon or a list item.
 */
#pragma once

#include "core/JsonRecord.h"

// One organisation category of the art-training home.
struct QuroArtCategoryModel : JsonRecord<QuroArtCategoryModel>
{
    qint64 id = 0;
    qint64 parentId = 0;
    QString typeName;
    // Becomes the item's title on the home page, while typeName goes into its description.
    QString shortName;
    qint64 typeDeep = 0;
    QString typeIcon;
    // The home page does not look at this value: it takes the categories in list order, so the
    // position in the list decides which five become icons.
    qint64 sort = 0;
    QString status;
    QString homepageShow;
    QString createBy;
    QString createTime;
    QString updateBy;
    QString updateTime;
    QString delFlag;
    // Starts at 0, so a value that was never set looks the same as a 0.
    qint64 categoryFirst = 0;
    // This and subCategoryList stay raw JSON under rule::any, so code that reads them has to check
    // their shape itself.
    Json categorySecond;
    Json subCategoryList;

    static constexpr auto fields()
    {
        using M = QuroArtCategoryModel;
        return std::tuple{field("id", &M::id, rule::integerRequired),
                          field("parentId", &M::parentId, rule::integerRequired),
                          field("typeName", &M::typeName, rule::textRequired),
                          field("shortName", &M::shortName, rule::textRequired),
                          field("typeDeep", &M::typeDeep, rule::integerRequired),
                          field("typeIcon", &M::typeIcon, rule::textRequired),
                          field("sort", &M::sort, rule::integerRequired),
                          field("status", &M::status, rule::textRequired),
                          field("homepageShow", &M::homepageShow, rule::textRequired),
                          field("createBy", &M::createBy, rule::text),
                          field("createTime", &M::createTime, rule::text),
                          field("updateBy", &M::updateBy, rule::textRequired),
                          field("updateTime", &M::updateTime, rule::textRequired),
                          field("delFlag", &M::delFlag, rule::textRequired),
                          field("categoryFirst", &M::categoryFirst, rule::integer),
                          field("categorySecond", &M::categorySecond, rule::any),
                          field("subCategoryList", &M::subCategoryList, rule::any)};
    }
};
