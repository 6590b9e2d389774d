/*
 * Describes the balance record for JSON reading: fields ties each key to its member and to the
 * rule that its value goes by.
 */
#pragma once

#include "core/JsonRecord.h"

// The coin balance.
struct QuroZurmaCoinsCountModel : JsonRecord<QuroZurmaCoinsCountModel>
{
    QString name;
    qint64 amount = 0;
    QString description;
    QString date;

    static constexpr auto fields()
    {
        using M = QuroZurmaCoinsCountModel;
        return std::tuple{field("name", &M::name, rule::text), field("amount", &M::amount, rule::integer),
                          field("description", &M::description, rule::text), field("date", &M::date, rule::text)};
    }
};
