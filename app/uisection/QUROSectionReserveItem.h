#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"

#include <QColor>
#include <QList>

// A programme that can be reserved: the button text and its gradient.
struct QUROSectionReserveItem : QUROGlobalSectionBaseItem
{
    Q_GADGET
    Q_PROPERTY(QString itemTag MEMBER itemTag)
    Q_PROPERTY(QColor buttonStartColor READ buttonStartColor)
    Q_PROPERTY(QColor buttonEndColor READ buttonEndColor)

public:
    static constexpr const char *kReserve = "预约";
    static constexpr const char *kReserved = "已预约";

    QString itemTag;
    // A reservation request is on its way.
    bool pending = false;

    bool isReserved() const { return itemTag == QString::fromUtf8(kReserved); }
    // Blue to red for "预约", yellow to red otherwise.
    QList<QColor> buttonColors() const;
    QColor buttonStartColor() const { return buttonColors().first(); }
    QColor buttonEndColor() const { return buttonColors().last(); }
};
