#pragma once

#include "core/RecordListModel.h"

#include <QString>

// One cell of a function grid: a route URI to hand to the bridge, the word
// "signout", or an in-app page name.
struct QUROSubmoduleFunctionItem
{
    static constexpr const char *kSignOut = "signout";

    QString label;
    QString icon;
    QString route;
    QString page;
    qint64 count = 0;

    static QList<RecordRole<QUROSubmoduleFunctionItem>> roles()
    {
        using I = QUROSubmoduleFunctionItem;
        return {{"label", &I::label}, {"icon", &I::icon}, {"route", &I::route}, {"page", &I::page}, {"count", &I::count}};
    }
};
