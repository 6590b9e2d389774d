/*
 * Carries one related video to the page: VideoDetailVM::surroundingRows() fills it from the store,
 * and roles() ties each member to the key a view reads.
 */
#pragma once

#include "core/RecordListModel.h"

#include <QStringList>

// One video related to the one on the page.
struct SurroundingVideoRecord
{
    QString id;
    QString title;
    QString cover;
    QString descript;
    QString label;
    // Set together with label by setBadge(), both from the video type.
    QStringList labelColors;

    static QList<RecordRole<SurroundingVideoRecord>> roles()
    {
        using R = SurroundingVideoRecord;
        return {{"id", &R::id},       {"title", &R::title}, {"cover", &R::cover},
                {"descript", &R::descript}, {"label", &R::label}, {"labelColors", &R::labelColors}};
    }
};
