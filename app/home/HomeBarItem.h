#pragma once

#include <QColor>
#include <QString>

// One tab of the home page's left column.
struct HomeBarItem
{
    static constexpr int kFontSize = 16;
    static constexpr int kSelectedFontSize = 20;

    QString title;
    QString blockIndex;
    QString h5Url;
    int fontSize = kFontSize;
    QColor gradientStart = Qt::transparent;
    QColor gradientEnd = Qt::transparent;

    // Selected: red accent to blue, size 20; otherwise transparent, size 16.
    void setSelected(bool selected);
    bool isSelected() const { return fontSize == kSelectedFontSize; }
};
