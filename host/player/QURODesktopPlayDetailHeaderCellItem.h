#pragma once

#include <QString>

// The side list's header: what is playing, with its figures.
struct QURODesktopPlayDetailHeaderCellItem
{
    QString videID;
    QString model; // the title shown
    QString describeString;
    QString programInfo;
    QString score;
    QString focusNumber;
    QString playNumber;
    QString shareCount;
    QString collectCount;
};
