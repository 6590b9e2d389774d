#pragma once

#include "QUROVideoPlayInfo.h"

#include <QList>
#include <QString>

// One queued episode: its streaming id and, once fetched, its streams.
struct BufferVideoItem
{
    QString videoId;
    QList<QUROVideoPlayInfo> playInfoItem;
    bool fetched = false; // asked for and answered (possibly with none)
};
