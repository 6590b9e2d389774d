/*
 * Reads and writes one page of a longer organisation list: both counters must arrive as integers,
 * while an absent or null orgList reads as an empty list.
 */
#pragma once

#include "art/QuroArtOrgListModel.h"
#include "core/JsonRecord.h"

// A page of organisations (recommendations and searches).
struct QuroArtSearchModel : JsonRecord<QuroArtSearchModel>
{
    qint64 pageNum = 0;
    qint64 pageCount = 0;
    QList<std::shared_ptr<const QuroArtOrgListModel>> orgList;

    static constexpr auto fields()
    {
        using M = QuroArtSearchModel;
        return std::tuple{field("pageNum", &M::pageNum, rule::integerRequired),
                          field("pageCount", &M::pageCount, rule::integerRequired),
                          field("orgList", &M::orgList, rule::record)};
    }
};
