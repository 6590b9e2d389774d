#pragma once

#include "core/RecordListModel.h"

// One row of the task list of the coins task centre.
struct CoinsTaskRecord
{
    QString name;
    QString typeImage;
    qint64 reward = 0;
    bool completed = false;
    QString image;
    QString title;
    QString subTitle;

    static QList<RecordRole<CoinsTaskRecord>> roles()
    {
        using R = CoinsTaskRecord;
        return {{"name", &R::name},   {"typeImage", &R::typeImage}, {"reward", &R::reward},    {"completed", &R::completed},
                {"image", &R::image}, {"title", &R::title},         {"subTitle", &R::subTitle}};
    }
};
