#include "PinLock.h"

#include "Clock.h"
#include "ParentalSettings.h"

PinLock::PinLock(const Clock &clock, ParentalSettings &settings)
    : m_clock(clock)
    , m_settings(settings)
{
    if (!m_settings.lockedUntil.isValid())
        return;
    const qint64 left = qBound<qint64>(0, m_clock.now().msecsTo(m_settings.lockedUntil), kLockMs);
    if (left > 0)
        m_lockedUntilElapsed = m_clock.elapsedMs() + left;
}

qint64 PinLock::remainingMs() const
{
    return qMax<qint64>(0, m_lockedUntilElapsed - m_clock.elapsedMs());
}

bool PinLock::recordFailure()
{
    if (m_settings.failedPins >= kMaxFailures && !isLocked())
        m_settings.failedPins = 0; // the last lock ran out
    if (++m_settings.failedPins < kMaxFailures)
        return false;
    m_lockedUntilElapsed = m_clock.elapsedMs() + kLockMs;
    m_settings.lockedUntil = m_clock.now().addMSecs(kLockMs);
    return true;
}

void PinLock::recordSuccess()
{
    m_settings.failedPins = 0;
    m_settings.lockedUntil = {};
    m_lockedUntilElapsed = 0;
}
