#pragma once

#include "shell/VideoTag.h"

#include <QString>

// An episode cell of a programme card.
struct SearchProgramVideo
{
    QString itemId;
    QString videoType;
    QString skipType;
    QUROVideoTagItem tag;
};
