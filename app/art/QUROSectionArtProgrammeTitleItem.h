#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"

// A sort tab of the art home.
struct QUROSectionArtProgrammeTitleItem : QUROGlobalSectionBaseItem
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(int order MEMBER order)

public:
    QString title;
    bool selected = false;
    int order = 0;
};
