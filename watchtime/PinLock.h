#pragma once

#include <QDateTime>

class Clock;
struct ParentalSettings;

// Five wrong PINs in a row lock PIN entry for five minutes. The lock runs on
// the monotonic clock; its end is also kept in the settings, on the
// boot-time clock (a restart in the same boot keeps it, whatever the wall
// clock says) and as wall time (after a reboot; capped at five minutes).
class PinLock
{
public:
    static constexpr int kMaxFailures = 5;
    static constexpr qint64 kLockMs = 5 * 60 * 1000;

    PinLock(const Clock &clock, ParentalSettings &settings);

    bool isLocked() const { return remainingMs() > 0; }
    qint64 remainingMs() const;
    // Returns true when this failure started the lock.
    bool recordFailure();
    void recordSuccess();
    // Reads the lock's end from the settings again (they were replaced).
    void reload();

private:
    qint64 storedRemainingMs() const;

    const Clock &m_clock;
    ParentalSettings &m_settings;
    qint64 m_lockedUntilElapsed = 0;
};
