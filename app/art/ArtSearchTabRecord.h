#pragma once

#include "core/RecordListModel.h"

// One filter tab of the organisation search: kind 0 categories, 1 districts,
// 2 sort options.
struct ArtSearchTabRecord
{
    QString title;
    int kind = 0;
    bool selected = false;

    static QList<RecordRole<ArtSearchTabRecord>> roles()
    {
        using R = ArtSearchTabRecord;
        return {{"title", &R::title}, {"kind", &R::kind}, {"selected", &R::selected}};
    }
};
