#pragma once

#include "mine/Medal.h"

// The medal wall; an absent "medals" is no list at all.
struct MedalModel : JsonRecord<MedalModel>
{
    std::optional<QList<std::shared_ptr<const Medal>>> medals;

    static constexpr auto fields()
    {
        return std::tuple{field("medals", &MedalModel::medals, rule::record)};
    }
};
