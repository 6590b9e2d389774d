/*
 * Collects counted stretches in memory, merged per day, and passes them to ViewingLog once
 * kSaveEveryMs has gone by since the last flush. Players are known by address, used as a key and
 * not dereferenced, so forget() has to come before an address can be reused.
 */
#include "ViewingRecorder.h"

#include "Clock.h"

ViewingRecorder::ViewingRecorder(const Clock &clock, QString folder)
    : m_clock(clock)
    , m_log(std::move(folder))
    , m_lastSaveMs(clock.elapsedMs())
{
}

ViewingRecorder::~ViewingRecorder()
{
    flush();
}

void ViewingRecorder::setItem(const void *source, const WatchedItem &item)
{
    m_items.insert(source, item);
}

void ViewingRecorder::setCounting(const void *source, bool counting)
{
    // Removing first keeps one entry per source; a source reported as counting again moves to the
    // end, as the latest start.
    m_counting.removeAll(source);
    if (counting)
        m_counting.append(source);
}

void ViewingRecorder::forget(const void *source)
{
    m_counting.removeAll(source);
    m_items.remove(source);
}

WatchedItem ViewingRecorder::shown() const
{
    // Goes back from the latest start and passes over players without a known item, so these do
    // not hide one that has it.
    for (auto source = m_counting.crbegin(); source != m_counting.crend(); ++source) {
        const WatchedItem item = m_items.value(*source);
        if (item.isKnown())
            return item;
    }
    return {};
}

void ViewingRecorder::add(QDate day, qint64 ms, bool inBedtime)
{
    if (!day.isValid() || ms <= 0)
        return;
    ViewingDay share;
    share.day = day;
    share.watchedMs = ms;
    share.bedtimeMs = inBedtime ? ms : 0;
    // Without a known item the stretch still counts towards the day, just under no programme.
    if (const WatchedItem item = shown(); item.isKnown()) {
        ViewedProgramme programme;
        programme.id = item.programmeId;
        programme.title = item.title;
        programme.coverUrl = item.coverUrl;
        if (!item.episodeId.isEmpty())
            programme.episodes = {item.episodeId};
        programme.watchedMs = ms;
        programme.lastSeenMs = m_clock.now().toMSecsSinceEpoch();
        share.programmes = {programme};
    }
    auto found = m_unsaved.find(day);
    if (found == m_unsaved.end())
        m_unsaved.insert(day, share);
    else
        found->add(share);
    if (m_clock.elapsedMs() - m_lastSaveMs >= kSaveEveryMs)
        flush();
}

void ViewingRecorder::flush()
{
    // Set even if writing fails, so add() waits a full interval before it tries again.
    m_lastSaveMs = m_clock.elapsedMs();
    if (m_unsaved.isEmpty())
        return;
    const QDate latest = m_unsaved.lastKey();
    for (auto day = m_unsaved.begin(); day != m_unsaved.end();) {
        // A day that could not be saved stays, and later stretches are merged into it.
        if (m_log.add(*day))
            day = m_unsaved.erase(day);
        else
            ++day;
    }
    m_log.prune(latest);
}
