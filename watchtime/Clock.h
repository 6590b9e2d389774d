#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QTimeZone>

// Where the parental controls read the time: the wall clock (days, bedtime),
// a monotonic count (watch time) and the boot-time clock with the boot's id
// (it keeps running through suspend, and nothing but a reboot sets it back),
// so that moving the wall clock does not change how long something took.
class Clock
{
public:
    virtual ~Clock() = default;
    // The current moment, in the system's zone.
    virtual QDateTime now() const = 0;
    // The zone the process was started in (TZ may change it).
    virtual QTimeZone zone() const = 0;
    virtual qint64 elapsedMs() const = 0;
    // Milliseconds since boot, suspend included; empty id when unknown.
    virtual qint64 bootMs() const = 0;
    virtual QString bootId() const = 0;

    // The current moment in `zone`, or in the system's zone when it is invalid.
    QDateTime nowIn(const QTimeZone &zone) const { return now().toTimeZone(zone.isValid() ? zone : this->zone()); }
};

class SystemClock : public Clock
{
public:
    SystemClock();
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QTimeZone zone() const override { return QTimeZone::systemTimeZone(); }
    qint64 elapsedMs() const override { return m_timer.elapsed(); }
    qint64 bootMs() const override;
    QString bootId() const override { return m_bootId; }

private:
    QElapsedTimer m_timer;
    QString m_bootId;
};
