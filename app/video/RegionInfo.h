/*
 * Describes a JSON record by pairing each key with its member in fields(), so a new member needs
 * an entry there as well.
 */
#pragma once

#include "core/JsonRecord.h"

// The user's copyright region.
struct RegionInfo : JsonRecord<RegionInfo>
{
    // No value differs from 0, so test it before reading.
    std::optional<double> userRegionID;
    std::optional<QString> userRegionDetail;
    std::optional<QString> userRegionType;
    std::optional<QString> userRegionInfo;

    static constexpr auto fields()
    {
        return std::tuple{field("userRegionID", &RegionInfo::userRegionID, rule::optional),
                          field("userRegionDetail", &RegionInfo::userRegionDetail, rule::optional),
                          field("userRegionType", &RegionInfo::userRegionType, rule::optional),
                          field("userRegionInfo", &RegionInfo::userRegionInfo, rule::optional)};
    }
};
