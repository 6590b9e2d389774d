#pragma once

#include "Clock.h"

#include <QFile>

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;

// A clock the test moves: the wall clock, the process's zone, the monotonic
// and the boot-time clocks separately.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime start) : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now.toTimeZone(m_zone); }
    QTimeZone zone() const override { return m_zone; }
    qint64 elapsedMs() const override { return m_elapsedMs; }
    qint64 bootMs() const override { return m_bootMs; }
    QString bootId() const override { return QStringLiteral("boot-%1").arg(m_boot); }

    // Time passes: every clock moves.
    void advance(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_elapsedMs += ms;
        m_bootMs += ms;
    }
    void advanceTo(const QDateTime &wall) { advance(m_now.msecsTo(wall)); }
    // Someone sets the wall clock; the other clocks do not move.
    void setWall(const QDateTime &wall) { m_now = wall; }
    // TZ changes: the same moment reads as another local time.
    void setZone(const QTimeZone &zone) { m_zone = zone; }
    // A new boot: its boot-time clock starts again.
    void reboot()
    {
        ++m_boot;
        m_bootMs = 30 * kSecond;
    }

private:
    QDateTime m_now;
    QTimeZone m_zone = QTimeZone::utc();
    qint64 m_elapsedMs = 1000;
    qint64 m_bootMs = 10 * kMinute;
    int m_boot = 1;
};

// A moment in December 2026, UTC (the fake clock's zone until a test moves it).
inline QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second), QTimeZone::utc());
}

// Read and write for its owner, nothing for group or others.
inline bool isPrivate(const QString &path)
{
    const auto permissions = QFile::permissions(path);
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (permissions & (QFileDevice::ReadOwner | QFileDevice::WriteOwner)) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner)
           && !(permissions & others);
}
