/*
 * Gives the download tests short ways to build an episode, queue it, read its state and wait for
 * it. The lookups go through the manager by record id and turn a missing record into a plain
 * value, so they can be polled inside a wait without a null check.
 */
#pragma once

#include "downloads/DownloadManager.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QQuickWindow>

#include <chrono>

// What the engine tests share: episodes, waits and file reads.
namespace downloadkit {

using namespace std::chrono_literals;

inline DownloadEpisode episode(const QString &url, const QString &id, bool vip = false)
{
    DownloadEpisode e;
    e.programmeId = QStringLiteral("prog-1");
    e.programmeTitle = QStringLiteral("小熊的森林");
    e.episodeId = id;
    e.episodeTitle = QStringLiteral("第一课");
    e.episodeIndex = 1;
    // The address must end in _<clarity>.<extension>: "clip-a_HD.mp4" gives "HD.mp4" after the
    // last underscore, then "HD" before the dot.
    e.clarity = url.section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
    e.url = url;
    e.vip = vip;
    return e;
}

// The id of the one download added for `e`; 0 when it was not added.
inline qint64 add(DownloadManager &manager, const DownloadEpisode &e)
{
    const auto outcome = manager.enqueue({e});
    if (outcome != QList{DownloadManager::Enqueued::Added})
        return 0;
    // Relies on the manager keeping the newest record last.
    return manager.records().last().id;
}

// An unknown id also reads as Failed, so a wait for Failed cannot tell a failed download from a
// removed one.
inline DownloadState stateOf(const DownloadManager &manager, qint64 id)
{
    const auto record = manager.record(id);
    return record ? record->state : DownloadState::Failed;
}

// Returns -1 for an unknown id, which differs from 0 bytes received.
inline qint64 receivedOf(const DownloadManager &manager, qint64 id)
{
    const auto record = manager.record(id);
    return record ? record->receivedBytes : -1;
}

inline bool waitForState(const DownloadManager &manager, qint64 id, DownloadState state,
                         std::chrono::milliseconds timeout = 60s)
{
    return waitFor([&] { return stateOf(manager, id) == state; }, timeout);
}

// A file that cannot be opened gives the same empty array as an empty file.
inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline qint64 sizeOf(const QString &path)
{
    return QFile(path).size();
}

// Pictures of the page for a person to look at ($ZURMA_SHOTS).
inline void shotWhenAsked(QQuickWindow &window, const QString &name)
{
    if (!qEnvironmentVariableIsSet("ZURMA_SHOTS"))
        return;
    // Events run first so that the latest changes can be drawn before the window is grabbed.
    runEventsFor(400);
    window.grabWindow().save(qEnvironmentVariable("ZURMA_SHOTS") + QStringLiteral("/zurma-") + name + QStringLiteral(".png"));
}

} // namespace downloadkit
