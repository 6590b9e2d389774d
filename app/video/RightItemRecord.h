#pragma once

#include "core/RecordListModel.h"

// One entry of the right-hand list; itemType tells the open-VIP card (-1),
// a heading (-2), a programme (0) and an episode (1) apart.
struct RightItemRecord
{
    int itemType = 0;
    QString title;
    QString cover;
    QString subtitle;
    QString bottom;
    bool playing = false;

    static QList<RecordRole<RightItemRecord>> roles()
    {
        using R = RightItemRecord;
        return {{"itemType", &R::itemType}, {"title", &R::title},   {"cover", &R::cover},
                {"subtitle", &R::subtitle}, {"bottom", &R::bottom}, {"playing", &R::playing}};
    }
};
