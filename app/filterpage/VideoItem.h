#pragma once

#include <QColor>
#include <QString>

// A cell of the album grid.
struct VideoItem
{
    QString title;
    QString subTitle;
    QString image;
    QString subscript;
    QColor subscriptColor;
    QString eventTarget; // route URI
    bool showSubscript = false;
};
