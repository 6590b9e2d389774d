#pragma once

#include <QString>

// One episode entry of the side list.
struct QURODesktopPlayDetailCellItem
{
    QString videoType;
    QString imageUrl;
    QString title;
    QString detailText;
    bool currentPlaying = false;
};
