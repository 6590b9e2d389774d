#pragma once

#include <QDateTime>
#include <QElapsedTimer>

// Where the parental controls read the time: the local wall clock (days,
// bedtime) and a monotonic count (watch time, the PIN lock), so that moving
// the wall clock does not change how long something took.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual qint64 elapsedMs() const = 0;
};

class SystemClock : public Clock
{
public:
    SystemClock() { m_timer.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};
