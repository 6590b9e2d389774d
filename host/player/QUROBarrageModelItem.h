#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One viewer comment, shown at second `stime` of playback.
struct QUROBarrageModelItem
{
    qint64 id = 0;
    qint64 mode = 0;
    QString content;
    qint64 stime = 0;
    qint64 size = 0;
    QString color;
    QString userId;

    // The comments of a reply body (a list; anything else gives none).
    static QList<QUROBarrageModelItem> listFrom(const QVariant &body);
};
