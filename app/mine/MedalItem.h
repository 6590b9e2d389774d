#pragma once

#include "mine/Medal.h"

#include <QVariantMap>

// A medal on a page: the record and the flags the page moves.
struct MedalItem
{
    std::shared_ptr<const Medal> medal;
    bool selected = false;
    bool wearing = false;

    bool gotted() const { return medal->isGotted.value_or(false); }
    qint64 seq() const { return medal->seq.value_or(0); }
    // The record with the current worn flag, as a map for a route argument
    // or a message body.
    QVariantMap toArgument() const;
    QVariantMap toRow() const;

    // A medal a page hands back as such a map.
    static ParseResult<Medal> medalFrom(const QVariantMap &argument);
};
