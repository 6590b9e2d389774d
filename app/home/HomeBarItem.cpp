/*
 * Styles a home tab for its selected or unselected state; isSelected() reads the state back from
 * the font size set here.
 */
#include "home/HomeBarItem.h"

namespace {
const QColor kAccentRed(0xd8, 0x1b, 0x4a);
const QColor kBlue(0x2a, 0x5b, 0xd7);
} // namespace

void HomeBarItem::setSelected(bool selected)
{
    fontSize = selected ? kSelectedFontSize : kFontSize;
    gradientStart = selected ? kAccentRed : QColor(Qt::transparent);
    gradientEnd = selected ? kBlue : QColor(Qt::transparent);
}
