/*
 * Describes one label of a JSON answer, nested through children of the same type.
 */
#pragma once

#include "core/JsonRecord.h"

// A label of the album catalogue, with its sub-labels.
struct QuroVideoLables : JsonRecord<QuroVideoLables>
{
    QString name;
    QString label;
    qint64 sort = 0;
    // No list and an empty list stay distinct here, and labelNode() keeps the difference, though
    // hasChildren() treats both alike.
    std::optional<QList<std::shared_ptr<const QuroVideoLables>>> children;

    static constexpr auto fields()
    {
        using M = QuroVideoLables;
        return std::tuple{field("name", &M::name, rule::textRequired),
                          field("label", &M::label, rule::textRequired),
                          field("sort", &M::sort, rule::integerRequired),
                          field("children", &M::children, rule::record, WhenAbsent::Omit)};
    }
};
