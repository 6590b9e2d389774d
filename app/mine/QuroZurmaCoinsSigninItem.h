#pragma once

#include "core/RecordListModel.h"

#include <QDateTime>

#include <optional>

struct QuroZurmaCoinsSigninModel;

// One slot of the sign-in week as drawn.
struct QuroZurmaCoinsSigninItem
{
    qint64 reward = 0;
    QString weekday; // Chinese
    bool completed = false;
    bool tomorrow = false;
    QString label;
    QString labelColor;
    int labelSize = 0;
    QString date;
    // Whole days from `now` to the slot's midnight, truncated toward zero:
    // 0 for today and tomorrow, -1 for yesterday.
    qint64 dayDistance = 0;

    // Nothing when the weekday name is not an English one.
    static std::optional<QuroZurmaCoinsSigninItem> fromModel(const QuroZurmaCoinsSigninModel &model,
                                                             const QDateTime &now);

    static QList<RecordRole<QuroZurmaCoinsSigninItem>> roles()
    {
        using I = QuroZurmaCoinsSigninItem;
        return {{"reward", &I::reward},       {"weekday", &I::weekday}, {"completed", &I::completed},
                {"tomorrow", &I::tomorrow},   {"label", &I::label},     {"labelColor", &I::labelColor},
                {"labelSize", &I::labelSize}, {"date", &I::date}};
    }
};
