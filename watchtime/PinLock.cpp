/*
 * Counts wrong PINs in the settings and turns the fifth into a timed lock. Checks read only the
 * in-memory deadline on the monotonic clock; the stored ends serve to rebuild it on construction
 * and in reload().
 */
#include "PinLock.h"

#include "Clock.h"
#include "ParentalSettings.h"

PinLock::PinLock(const Clock &clock, ParentalSettings &settings)
    : m_clock(clock)
    , m_settings(settings)
{
    reload();
}

void PinLock::reload()
{
    // An end too far ahead, as after the wall clock was set back, is cut to kLockMs; one already
    // past gives 0, no lock.
    const qint64 left = qBound<qint64>(0, storedRemainingMs(), kLockMs);
    m_lockedUntilElapsed = left > 0 ? m_clock.elapsedMs() + left : 0;
}

qint64 PinLock::storedRemainingMs() const
{
    const QString boot = m_clock.bootId();
    if (!boot.isEmpty() && m_settings.lockBootId == boot)
        return m_settings.lockedUntilBootMs - m_clock.bootMs();
    if (!m_settings.lockedUntil.isValid())
        return 0;
    return m_clock.now().msecsTo(m_settings.lockedUntil);
}

qint64 PinLock::remainingMs() const
{
    return qMax<qint64>(0, m_lockedUntilElapsed - m_clock.elapsedMs());
}

bool PinLock::recordFailure()
{
    // Without this reset the count would stay at five and the first slip after a lock would start
    // another.
    if (m_settings.failedPins >= kMaxFailures && !isLocked())
        m_settings.failedPins = 0; // the last lock ran out
    if (++m_settings.failedPins < kMaxFailures)
        return false;
    m_lockedUntilElapsed = m_clock.elapsedMs() + kLockMs;
    m_settings.lockedUntil = m_clock.now().addMSecs(kLockMs);
    m_settings.lockBootId = m_clock.bootId();
    m_settings.lockedUntilBootMs = m_clock.bootMs() + kLockMs;
    return true;
}

void PinLock::recordSuccess()
{
    m_settings.failedPins = 0;
    m_settings.lockedUntil = {};
    m_settings.lockBootId.clear();
    m_settings.lockedUntilBootMs = 0;
    m_lockedUntilElapsed = 0;
}
