/*
 * Ties the JSON keys of a found organisation to members and reading rules; the grid makes one cell
 * from each record.
 */
#pragma once

#include "core/JsonRecord.h"

// One organisation of a result page.
struct QuroArtOrgListModel : JsonRecord<QuroArtOrgListModel>
{
    qint64 orgId = 0;
    QString orgName;
    QString orgLogo;
    // The score and the distance are texts, so convert them before comparing: as text, "10" comes
    // before "9".
    QString orgScore;
    QString distance;
    QString category;
    Json sort;

    static constexpr auto fields()
    {
        using M = QuroArtOrgListModel;
        return std::tuple{field("orgId", &M::orgId, rule::integerRequired),
                          field("orgName", &M::orgName, rule::textRequired),
                          field("orgLogo", &M::orgLogo, rule::textRequired),
                          field("orgScore", &M::orgScore, rule::textRequired),
                          field("distance", &M::distance, rule::textRequired),
                          field("category", &M::category, rule::textRequired),
                          field("sort", &M::sort, rule::any)};
    }
};
