#pragma once

#include "Clock.h"

#include <QFile>

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;

// A clock the test moves: wall time and monotonic time separately.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime start) : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    qint64 elapsedMs() const override { return m_elapsedMs; }

    // Time passes: both clocks move.
    void advance(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_elapsedMs += ms;
    }
    // Someone sets the wall clock; monotonic time does not move.
    void setWall(const QDateTime &wall) { m_now = wall; }

private:
    QDateTime m_now;
    qint64 m_elapsedMs = 1000;
};

inline QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second));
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
