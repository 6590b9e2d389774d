#pragma once

#include "core/RecordListModel.h"

// One earlier season of the programme on the page.
struct HistoryShowRecord
{
    QString itemId;
    QString title;
    QString cover;

    static QList<RecordRole<HistoryShowRecord>> roles()
    {
        using R = HistoryShowRecord;
        return {{"itemId", &R::itemId}, {"title", &R::title}, {"cover", &R::cover}};
    }
};
