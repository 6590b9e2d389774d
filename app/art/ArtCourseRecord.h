/*
 * Carries one course card's values and the role names that list views read them by. Both prices
 * are ready-made texts, so any formatting has to happen before a row is filled.
 */
#pragma once

#include "core/RecordListModel.h"

// One course card of an organisation's page; prices as shown.
struct ArtCourseRecord
{
    QString courseId;
    QString cover;
    bool recommend = false;
    QString title;
    QString label;
    QString price;
    QString originPrice;

    static QList<RecordRole<ArtCourseRecord>> roles()
    {
        using R = ArtCourseRecord;
        return {{"courseId", &R::courseId}, {"cover", &R::cover}, {"recommend", &R::recommend},
                {"title", &R::title},       {"label", &R::label}, {"price", &R::price},
                {"originPrice", &R::originPrice}};
    }
};
