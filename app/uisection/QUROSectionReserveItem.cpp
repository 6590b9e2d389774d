/*
 * Chooses the reservation button's gradient from the item's tag.
 */
#include "uisection/QUROSectionReserveItem.h"

namespace {
const QColor kBlue(0x3d, 0x8b, 0xff);
const QColor kYellow(0xff, 0xc8, 0x2e);
const QColor kRed(0xff, 0x4d, 0x5e);
} // namespace

QList<QColor> QUROSectionReserveItem::buttonColors() const
{
    // Order matters: buttonStartColor() takes the first entry, buttonEndColor() the last.
    if (itemTag == QString::fromUtf8(kReserve))
        return {kBlue, kRed};
    return {kYellow, kRed};
}

#include "moc_QUROSectionReserveItem.cpp"
