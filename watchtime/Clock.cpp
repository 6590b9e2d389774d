/*
 * Reads the boot id once at construction and the boot-time clock on each call, with an elapsed
 * timer as fallback.
 */
#include "Clock.h"

#include <QFile>

#include <time.h>

namespace {
QString readBootId()
{
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readLine(64)).trimmed();
}
} // namespace

SystemClock::SystemClock()
    : m_bootId(readBootId())
{
    m_timer.start();
}

qint64 SystemClock::bootMs() const
{
#ifdef CLOCK_BOOTTIME
    timespec boot{};
    if (clock_gettime(CLOCK_BOOTTIME, &boot) == 0)
        return qint64(boot.tv_sec) * 1000 + boot.tv_nsec / 1000000;
#endif
    // This counts from the object's construction, not from boot.
    return m_timer.elapsed();
}
