#pragma once

#include "search/SearchProgramVideo.h"

#include <QList>
#include <QString>

// A group button of a programme card and the episodes it shows.
struct SearchProgramGroup
{
    QString groupName;
    QList<SearchProgramVideo> videos;
};
