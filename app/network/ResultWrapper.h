#pragma once

#include "core/JsonRecord.h"

// A single-item payload {"resItem": Item}; the key is written only when
// the item is present.
template <class Item>
struct ResultWrapper : JsonRecord<ResultWrapper<Item>>
{
    std::shared_ptr<const Item> resItem;

    static constexpr auto fields()
    {
        return std::tuple{field("resItem", &ResultWrapper::resItem, rule::record, WhenAbsent::Omit)};
    }
};
