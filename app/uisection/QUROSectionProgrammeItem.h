#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"

#include <QColor>

// A programme card: the base item plus the corner label of its kind.
struct QUROSectionProgrammeItem : QUROGlobalSectionBaseItem
{
    Q_GADGET
    Q_PROPERTY(QString videoType MEMBER videoType)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool showLabel MEMBER showLabel)
    Q_PROPERTY(QColor labelColor MEMBER labelColor)

public:
    QString videoType;
    QString label;
    bool showLabel = false;
    QColor labelColor;

    // Sets videoType and the label fields that follow from it.
    void setVideoType(const QString &type);
};
