#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"

#include <QColor>

// A programme card: the base item plus the corner label of its kind.
struct QUROSectionProgrammeItem : QUROGlobalSectionBaseItem
{
    QString videoType;
    QString label;
    bool showLabel = false;
    QColor labelColor;

    // Sets videoType and the label fields that follow from it.
    void setVideoType(const QString &type);

    QVariantMap toVariantMap() const;
};
