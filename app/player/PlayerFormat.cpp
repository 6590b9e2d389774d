/*
 * Turns lengths and speeds into display text.
 */
#include "player/PlayerFormat.h"

#include "media/MediaClock.h"

#include <cmath>

namespace playerformat {

QString formatDuration(double milliseconds)
{
    // NaN and infinity are caught before the cast, which is undefined for them.
    return formatMediaClock(std::isfinite(milliseconds) && milliseconds > 0 ? qint64(milliseconds / 1000.0) : 0);
}

QString formatSpeed(double speed)
{
    // Whole speeds need the fixed format: 'g' would write 1.0 as "1".
    if (speed == std::floor(speed))
        return QString::number(speed, 'f', 1);
    return QString::number(speed, 'g', 4);
}

} // namespace playerformat
