#pragma once

#include <QString>

#include <optional>

// What the player area shows: a stream, nothing yet, or a copyright refusal.
struct PlayInfo
{
    std::optional<QString> url = QString();
    bool allowed = true;

    bool canPlay() const { return allowed && url && !url->isEmpty(); }
};
