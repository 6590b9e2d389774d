#pragma once

#include "core/RecordListModel.h"

// One service entry at the foot of an organisation's page: a host route.
struct ArtServiceEntryRecord
{
    QString label;
    QString icon;
    QString route;

    static QList<RecordRole<ArtServiceEntryRecord>> roles()
    {
        using R = ArtServiceEntryRecord;
        return {{"label", &R::label}, {"icon", &R::icon}, {"route", &R::route}};
    }
};
