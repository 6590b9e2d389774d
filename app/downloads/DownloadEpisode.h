#pragma once

#include <QString>

// What asks for a download: one episode in one clarity, with the play address
// the video layer gave for it.
struct DownloadEpisode
{
    QString programmeId;
    QString programmeTitle;
    QString cover;
    QString episodeId;
    QString episodeTitle;
    int episodeIndex = 0;
    QString clarity;
    QString url;
    bool vip = false;

    bool operator==(const DownloadEpisode &) const = default;
};
