/*
 * Turns byte counts, rates and seconds into short page text, with speed() reusing the size format
 * of bytes().
 */
#include "downloads/DownloadText.h"

#include <array>

namespace downloadtext {

QString bytes(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1B").arg(bytes);
    constexpr std::array units{"KB", "MB", "GB"};
    double value = double(bytes) / 1024.0;
    size_t unit = 0;
    // Stops at the last unit, so 2048 GB reads "2048.0GB", while 1536 bytes become 1.5 and stay in
    // KB.
    while (value >= 1024.0 && unit + 1 < units.size()) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', 1) + QLatin1String(units[unit]);
}

QString speed(double bytesPerSecond)
{
    return bytesPerSecond >= 1 ? bytes(qint64(bytesPerSecond)) + QStringLiteral("/s") : QString();
}

QString timeLeft(qint64 seconds)
{
    if (seconds < 0)
        return {};
    const qint64 hours = seconds / 3600;
    // Minutes wrap at 60 because the hours go in front unpadded: 3665 seconds give "1:01:05", and
    // 65 give "01:05".
    const QString clock = QStringLiteral("%1:%2")
                              .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                              .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("剩余 ") + (hours > 0 ? QString::number(hours) + QLatin1Char(':') + clock : clock);
}

} // namespace downloadtext
