#pragma once

#include <QDateTime>

class Clock;
struct ParentalSettings;

// Five wrong PINs in a row lock PIN entry for five minutes. The lock runs on
// the monotonic clock; its end is also kept as wall time in the settings so
// that a restart does not lift it (capped at five minutes from the restart).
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

private:
    const Clock &m_clock;
    ParentalSettings &m_settings;
    qint64 m_lockedUntilElapsed = 0;
};
