/*
 * Keeps recent byte counts with their arrival times and derives the speed and the time left from
 * them.
 */
#include "downloads/TransferRate.h"

#include <cmath>

namespace {
constexpr qint64 kWindowMs = 3000;
constexpr qint64 kShortestMs = 1000;
} // namespace

TransferRate::TransferRate()
{
    m_clock.start();
}

void TransferRate::add(qint64 bytes)
{
    const qint64 now = m_clock.elapsed();
    m_samples.append({now, bytes});
    dropOld(now);
}

void TransferRate::reset()
{
    m_samples.clear();
    m_clock.restart();
}

void TransferRate::dropOld(qint64 nowMs)
{
    while (m_samples.size() > 1 && nowMs - m_samples.first().atMs > kWindowMs)
        m_samples.removeFirst();
}

double TransferRate::bytesPerSecond() const
{
    // Measured up to now, not to the last sample, so a stalled transfer slows down: 3000 bytes
    // over 3 seconds give 1000 a second, and 500 after 6.
    const qint64 span = m_clock.elapsed() - (m_samples.isEmpty() ? 0 : m_samples.first().atMs);
    if (m_samples.isEmpty() || span < kShortestMs)
        return 0;
    qint64 bytes = 0;
    for (const Sample &sample : m_samples)
        bytes += sample.bytes;
    return double(bytes) * 1000.0 / double(span);
}

qint64 TransferRate::secondsFor(qint64 remaining) const
{
    const double speed = bytesPerSecond();
    // Rounds up: 2500 bytes at 1000 a second take 3 seconds.
    return speed > 0 && remaining >= 0 ? qint64(std::ceil(double(remaining) / speed)) : -1;
}
