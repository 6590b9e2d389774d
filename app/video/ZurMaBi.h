/*
 * Ties the coin balance fields to their JSON names, in the list that JsonRecord works from.
 */
#pragma once

#include "core/JsonRecord.h"

// The user's coin balance.
struct ZurMaBi : JsonRecord<ZurMaBi>
{
    std::optional<QString> userId;
    // Optional, so a balance missing from the answer stays distinct from a balance of zero.
    std::optional<double> androidBal;
    std::optional<double> appleBal;

    static constexpr auto fields()
    {
        return std::tuple{field("userId", &ZurMaBi::userId, rule::optional),
                          field("androidBal", &ZurMaBi::androidBal, rule::optional),
                          field("appleBal", &ZurMaBi::appleBal, rule::optional)};
    }
};
