#pragma once

#include <QString>

// What a player shows, as the parents' history keeps it: the programme or
// lesson and the episode. Nothing about the account.
struct WatchedItem
{
    QString programmeId;
    QString title;
    QString coverUrl;
    QString episodeId;

    bool isKnown() const { return !programmeId.isEmpty(); }
    bool operator==(const WatchedItem &) const = default;
};
