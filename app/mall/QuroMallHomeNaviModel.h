/*
 * Ties three text members to their JSON keys in fields(), each under rule::textRequired, and
 * leaves the reading itself to the JsonRecord base.
 */
#pragma once

#include "core/JsonRecord.h"

// A mall category (also a sub-category).
struct QuroMallHomeNaviModel : JsonRecord<QuroMallHomeNaviModel>
{
    QString cateId;
    QString name;
    QString imagePath;

    static constexpr auto fields()
    {
        using M = QuroMallHomeNaviModel;
        return std::tuple{field("cateId", &M::cateId, rule::textRequired),
                          field("name", &M::name, rule::textRequired),
                          field("imagePath", &M::imagePath, rule::textRequired)};
    }
};
