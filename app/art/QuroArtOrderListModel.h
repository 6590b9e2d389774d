/*
 * Ties the JSON keys of a sort option to members and reading rules.
 */
#pragma once

#include "core/JsonRecord.h"

// A sort option of the organisation search.
struct QuroArtOrderListModel : JsonRecord<QuroArtOrderListModel>
{
    // The filter panel turns this number into text for the entry's value.
    qint64 order = 0;
    QString orderName;

    static constexpr auto fields()
    {
        using M = QuroArtOrderListModel;
        return std::tuple{field("order", &M::order, rule::integerRequired),
                          field("orderName", &M::orderName, rule::textRequired)};
    }
};
