#pragma once

#include "DayRecord.h"
#include "PrivateJsonFile.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <QTimer>

#include <functional>

class Clock;

// Today's watch time. Counts only while at least one player reports real
// playing, by the monotonic clock, so moving the wall clock gives nothing
// back. Starts a new day when the date in the chosen zone moves past the
// recorded one (never when it moves back, nor before the boot-time clock
// has seen the day out). Kept in `path` across restarts; every process adds
// its own time to the count there, under a file lock.
class WatchTimeCounter : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kSaveEveryMs = 5000;

    // Days are counted in `zone` (invalid: the system's zone).
    WatchTimeCounter(const Clock &clock, QString path, QTimeZone zone = {}, QObject *parent = nullptr);
    ~WatchTimeCounter() override;

    // `source` is playing (true) or not; any playing source counts once.
    void setPlaying(const void *source, bool playing);
    bool isCounting() const { return !m_playing.isEmpty(); }

    // Adds the time played since the last update and rolls the day over.
    void update();

    const DayRecord &record() const { return m_record; }
    qint64 usedTodayMs() const { return m_record.usedMs; }
    // How the file was found when this counter started.
    PrivateJsonFile::State fileState() const { return m_fileState; }

    void setZone(const QTimeZone &zone);

    void resetBreak();
    void grantGrace(qint64 ms);
    void liftLimitToday();
    void liftBedtime(QDate night);

    // Off: counts in memory only, writes nothing.
    void setPersistent(bool persistent) { m_persistent = persistent; }
    // Adds this process's unsaved time to the file's count and writes it
    // (otherwise every few seconds while counting).
    void save();

signals:
    // The record changed (time added, a new day, an allowance).
    void changed();
    // `ms` of real playing were added to `day`'s count.
    void counted(qint64 ms, QDate day);

private:
    using Change = std::function<void(DayRecord &)>;

    void change(const Change &change);
    void rollDay();
    bool mayStartNewDay() const;
    void stampBoot(DayRecord &record) const;
    DayRecord merged(const DayRecord &stored) const;

    const Clock &m_clock;
    QString m_path;
    QTimeZone m_zone;
    DayRecord m_record;
    PrivateJsonFile::State m_fileState;
    QSet<const void *> m_playing;
    qint64 m_lastElapsedMs = 0;
    qint64 m_lastSaveMs = 0;
    qint64 m_unsavedMs = 0;       // played here since the last save
    QList<Change> m_unsavedChanges; // allowances given here since then
    bool m_persistent = true;
    QTimer m_tick;
};
