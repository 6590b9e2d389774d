/*
 * Maps a whole category tree between service JSON and shared, read-only child nodes. Reading
 * recurses through subCategoryList, so one fromJson call on the top node builds each level below
 * it. A wrong type at any depth fails the entire parse, with a path such as subCategoryList[1].id.
 */
#pragma once

#include "core/JsonRecord.h"

// A category of any level, with its children.
struct QuroArtSubCategoryListModel : JsonRecord<QuroArtSubCategoryListModel>
{
    qint64 id = 0;
    qint64 parentId = 0;
    QString typeName;
    QString shortName;
    qint64 typeDeep = 0;
    QString typeIcon;
    qint64 sort = 0;
    QString status;
    QString homepageShow;
    QString createBy;
    QString createTime;
    QString updateBy;
    QString updateTime;
    QString delFlag;
    // Kept as raw JSON of whatever type was sent; an absent key becomes null and is written back
    // as null.
    Json categoryFirst;
    Json categorySecond;
    // Pointers let the type contain itself while it is still incomplete. A leaf has an empty list,
    // written as [] even if null was read.
    QList<std::shared_ptr<const QuroArtSubCategoryListModel>> subCategoryList;

    static constexpr auto fields()
    {
        using M = QuroArtSubCategoryListModel;
        // No key is required: a missing number reads as 0 and a missing text as "", so an id of 0
        // may mean that none was sent.
        return std::tuple{field("id", &M::id, rule::integer),
                          field("parentId", &M::parentId, rule::integer),
                          field("typeName", &M::typeName, rule::text),
                          field("shortName", &M::shortName, rule::text),
                          field("typeDeep", &M::typeDeep, rule::integer),
                          field("typeIcon", &M::typeIcon, rule::text),
                          field("sort", &M::sort, rule::integer),
                          field("status", &M::status, rule::text),
                          field("homepageShow", &M::homepageShow, rule::text),
                          field("createBy", &M::createBy, rule::text),
                          field("createTime", &M::createTime, rule::text),
                          field("updateBy", &M::updateBy, rule::text),
                          field("updateTime", &M::updateTime, rule::text),
                          field("delFlag", &M::delFlag, rule::text),
                          field("categoryFirst", &M::categoryFirst, rule::any),
                          field("categorySecond", &M::categorySecond, rule::any),
                          field("subCategoryList", &M::subCategoryList, rule::record)};
    }
};
