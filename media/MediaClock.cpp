/*
 * Clamps at zero, then splits by division and remainder: 75 gives 01:15, 3725 gives 01:02:05.
 */
#include "media/MediaClock.h"

QString formatMediaClock(qint64 seconds)
{
    const qint64 total = qMax<qint64>(0, seconds);
    const auto two = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const QString minutesSeconds = two(total / 60 % 60) + QLatin1Char(':') + two(total % 60);
    return total >= 3600 ? two(total / 3600) + QLatin1Char(':') + minutesSeconds : minutesSeconds;
}
