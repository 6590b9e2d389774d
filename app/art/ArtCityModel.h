#pragma once

#include "core/JsonRecord.h"

// A city the user can choose, with the point searches measure from.
struct ArtCityModel : JsonRecord<ArtCityModel>
{
    QString cityid;
    QString city;
    QString lat;
    QString lng;

    static constexpr auto fields()
    {
        using M = ArtCityModel;
        return std::tuple{field("cityid", &M::cityid, rule::textRequired),
                          field("city", &M::city, rule::textRequired),
                          field("lat", &M::lat, rule::text),
                          field("lng", &M::lng, rule::text)};
    }
};
