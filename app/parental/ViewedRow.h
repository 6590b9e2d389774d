/*
 * Holds one watched title as plain values and lists which role name reads which member, so that a
 * generic list model can show it.
 */
#pragma once

#include "core/RecordListModel.h"

#include <QString>

// A programme or lesson in "看了什么".
struct ViewedRow
{
    QString id;
    QString title;
    QString cover;
    int episodes = 0;
    int minutes = 0;

    static QList<RecordRole<ViewedRow>> roles()
    {
        using R = ViewedRow;
        // The strings are the names a view's delegate reads, so renaming one breaks the delegates
        // that use it.
        return {{"programmeId", &R::id}, {"title", &R::title}, {"cover", &R::cover},
                {"episodes", &R::episodes}, {"minutes", &R::minutes}};
    }
};
