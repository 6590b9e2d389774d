#include "home/HomeBarItem.h"

namespace {
const QColor kAccentRed(0xff, 0x4d, 0x6d);
const QColor kBlue(0x3d, 0x7b, 0xff);
} // namespace

void HomeBarItem::setSelected(bool selected)
{
    fontSize = selected ? kSelectedFontSize : kFontSize;
    gradientStart = selected ? kAccentRed : QColor(Qt::transparent);
    gradientEnd = selected ? kBlue : QColor(Qt::transparent);
}
