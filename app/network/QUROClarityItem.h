#pragma once

#include <QString>

// One entry of the clarity panel.
struct QUROClarityItem
{
    QString name;
    QString url;
    bool selected = false;

    bool operator==(const QUROClarityItem &) const = default;
};
