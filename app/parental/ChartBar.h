#pragma once

#include "core/RecordListModel.h"

#include <QDate>
#include <QString>

// One bar of the watching chart: a day, or a week of days.
struct ChartBar
{
    QDate first;
    QDate last;
    QString label;
    int minutes = 0;
    int bedtimeMinutes = 0;
    QString accessibleName; // the figures as one sentence

    static QList<RecordRole<ChartBar>> roles()
    {
        using R = ChartBar;
        return {{"label", &R::label},
                {"minutes", &R::minutes},
                {"bedtimeMinutes", &R::bedtimeMinutes},
                {"accessibleName", &R::accessibleName}};
    }
};
