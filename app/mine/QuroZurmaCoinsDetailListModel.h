#pragma once

#include "core/JsonRecord.h"

// One line of the coin ledger. "variate" may come as any JSON value and is
// kept as its text form.
struct QuroZurmaCoinsDetailListModel : JsonRecord<QuroZurmaCoinsDetailListModel>
{
    qint64 balance = 0;
    QString description;
    qint64 lastUpdatedAt = 0;
    QString variate;
    QString date;

    static constexpr auto fields()
    {
        using M = QuroZurmaCoinsDetailListModel;
        return std::tuple{field("balance", &M::balance, rule::integerRequired),
                          field("description", &M::description, rule::textRequired),
                          field("lastUpdatedAt", &M::lastUpdatedAt, rule::integerRequired),
                          field("variate", &M::variate, rule::textForm),
                          field("date", &M::date, rule::textRequired)};
    }
};
