#pragma once

#include "core/JsonRecord.h"

// A page of items. An absent or null "resItems" is an absent list (not an
// empty one) and is left out when written; the three numbers are always
// written (null when absent).
template <class Item>
struct ResultListWrapper : JsonRecord<ResultListWrapper<Item>>
{
    std::optional<double> total;
    std::optional<double> pageNum;
    std::optional<double> pageSize;
    std::optional<QList<std::shared_ptr<const Item>>> resItems;

    static constexpr auto fields()
    {
        return std::tuple{field("total", &ResultListWrapper::total, rule::optional),
                          field("pageNum", &ResultListWrapper::pageNum, rule::optional),
                          field("pageSize", &ResultListWrapper::pageSize, rule::optional),
                          field("resItems", &ResultListWrapper::resItems, rule::record, WhenAbsent::Omit)};
    }
};
