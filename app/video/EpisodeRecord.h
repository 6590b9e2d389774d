#pragma once

#include "core/RecordListModel.h"

#include <QStringList>

// One episode of the selection list; tag is "VIP", "付费" or empty.
struct EpisodeRecord
{
    QString id;
    int number = 0;
    QString title;
    QString cover;
    QString tag;
    bool playing = false;
    QString label;
    QStringList labelColors;

    static QList<RecordRole<EpisodeRecord>> roles()
    {
        using R = EpisodeRecord;
        return {{"id", &R::id},   {"number", &R::number},   {"title", &R::title}, {"cover", &R::cover},
                {"tag", &R::tag}, {"playing", &R::playing}, {"label", &R::label}, {"labelColors", &R::labelColors}};
    }
};
