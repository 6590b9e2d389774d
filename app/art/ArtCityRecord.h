/*
 * Holds one picker row as four texts and names the roles a list model exposes them under.
 */
#pragma once

#include "core/RecordListModel.h"

// One city of the city picker.
struct ArtCityRecord
{
    QString cityName;
    QString cityCode;
    QString lat;
    QString lng;

    static QList<RecordRole<ArtCityRecord>> roles()
    {
        using R = ArtCityRecord;
        return {{"cityName", &R::cityName}, {"cityCode", &R::cityCode}, {"lat", &R::lat}, {"lng", &R::lng}};
    }
};
