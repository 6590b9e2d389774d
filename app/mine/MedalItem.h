#pragma once

#include "core/RecordListModel.h"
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

    static QList<RecordRole<MedalItem>> roles()
    {
        return {{"name", [](const MedalItem &item) { return item.medal->name.value_or(QString()); }},
                {"image", [](const MedalItem &item) { return item.medal->image.value_or(QString()); }},
                {"seq", &MedalItem::seq},
                {"gotted", &MedalItem::gotted},
                {"selected", &MedalItem::selected},
                {"wearing", &MedalItem::wearing}};
    }

    // A medal a page hands back as such a map.
    static ParseResult<Medal> medalFrom(const QVariantMap &argument);
};
