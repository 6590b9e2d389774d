#include "player/PlayerFormat.h"

#include <cmath>

namespace playerformat {

QString formatDuration(double milliseconds)
{
    const qint64 total = std::isfinite(milliseconds) && milliseconds > 0 ? qint64(milliseconds / 1000.0) : 0;
    const qint64 hours = total / 3600;
    const auto two = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const QString minutesSeconds = two(total / 60 % 60) + QLatin1Char(':') + two(total % 60);
    return hours > 0 ? two(hours) + QLatin1Char(':') + minutesSeconds : minutesSeconds;
}

QString formatSpeed(double speed)
{
    if (speed == std::floor(speed))
        return QString::number(speed, 'f', 1);
    return QString::number(speed, 'g', 4);
}

} // namespace playerformat
