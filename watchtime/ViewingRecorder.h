#pragma once

#include "ViewingDay.h"
#include "ViewingLog.h"
#include "WatchedItem.h"

#include <QHash>
#include <QList>
#include <QMap>

class Clock;

// Turns counted watch time into the parents' history: each counted stretch
// goes to its day and to what the player that started last shows (two
// players at once are still one stretch). Written every few seconds and on
// flush.
class ViewingRecorder
{
public:
    static constexpr qint64 kSaveEveryMs = 5000;

    ViewingRecorder(const Clock &clock, QString folder);
    ~ViewingRecorder();
    ViewingRecorder(const ViewingRecorder &) = delete;
    ViewingRecorder &operator=(const ViewingRecorder &) = delete;

    void setItem(const void *source, const WatchedItem &item);
    void setCounting(const void *source, bool counting);
    void forget(const void *source);

    // `ms` of real playing counted on `day`; `inBedtime` when bedtime was on.
    void add(QDate day, qint64 ms, bool inBedtime);
    // Writes what is not on disk yet, and drops days past keeping.
    void flush();

    const ViewingLog &log() const { return m_log; }

private:
    WatchedItem shown() const;

    const Clock &m_clock;
    ViewingLog m_log;
    QHash<const void *, WatchedItem> m_items;
    QList<const void *> m_counting; // in the order they started
    QMap<QDate, ViewingDay> m_unsaved;
    qint64 m_lastSaveMs = 0;
};
