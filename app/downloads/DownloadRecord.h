#pragma once

#include "downloads/DownloadEpisode.h"
#include "downloads/DownloadState.h"

#include <QDateTime>
#include <QString>

// One episode to keep for watching offline: what it is, where it comes from,
// where it goes and how far it got. `fileName` is a bare name inside the
// downloads folder; the part being received is `fileName` + ".part".
struct DownloadRecord : DownloadEpisode
{
    qint64 id = 0;
    QString fileName;
    qint64 totalBytes = 0;     // 0 while unknown
    qint64 receivedBytes = 0;
    QString etag;              // the entity tag of the first answer, when it had one
    DownloadState state = DownloadState::Queued;
    QString reason;            // why it failed (or why it waits), shown as is
    QDateTime rightCheckedAt;  // when the member's right to it was last checked

    bool operator==(const DownloadRecord &) const = default;
};
