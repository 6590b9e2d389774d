#pragma once

#include "DayRecord.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class Clock;

// Today's watch time. Counts only while at least one player reports real
// playing, by the monotonic clock, so moving the wall clock gives nothing
// back. Starts a new day when the local date moves past the recorded one
// (never when it moves back). Kept in `path` across restarts.
class WatchTimeCounter : public QObject
{
    Q_OBJECT

public:
    WatchTimeCounter(const Clock &clock, QString path, QObject *parent = nullptr);
    ~WatchTimeCounter() override;

    // `source` is playing (true) or not; any playing source counts once.
    void setPlaying(const void *source, bool playing);
    bool isCounting() const { return !m_playing.isEmpty(); }

    // Adds the time played since the last update and rolls the day over.
    void update();

    const DayRecord &record() const { return m_record; }
    qint64 usedTodayMs() const { return m_record.usedMs; }

    void resetBreak();
    void grantGrace(qint64 ms);
    void liftLimitToday();
    void liftBedtime(QDate night);

    // Off: counts in memory only, writes nothing.
    void setPersistent(bool persistent) { m_persistent = persistent; }
    // Writes the record now (otherwise every few seconds while counting).
    void save();

signals:
    // The record changed (time added, a new day, an allowance).
    void changed();

private:
    void rollDay();

    const Clock &m_clock;
    QString m_path;
    DayRecord m_record;
    QSet<const void *> m_playing;
    qint64 m_lastElapsedMs = 0;
    qint64 m_unsavedMs = 0;
    bool m_persistent = true;
    QTimer m_tick;
};
