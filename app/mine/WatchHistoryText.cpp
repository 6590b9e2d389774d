#include "mine/WatchHistoryText.h"

#include <cmath>

namespace WatchHistoryText {

QString dayGroup(const QDate &played, const QDate &today)
{
    if (played.isValid() && played == today)
        return QStringLiteral("今天");
    if (played.isValid() && played == today.addDays(-1))
        return QStringLiteral("昨天");
    return QStringLiteral("更早");
}

QString position(qint64 seconds)
{
    if (seconds <= 0)
        return QStringLiteral("已看完");
    const qint64 h = seconds / 3600;
    const qint64 m = seconds / 60 % 60;
    const qint64 s = seconds % 60;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const QString clock = h > 0 ? QStringLiteral("%1:%2:%3").arg(h).arg(two(m), two(s))
                                : QStringLiteral("%1:%2").arg(two(m), two(s));
    return QStringLiteral("看到 ") + clock;
}

qint64 seconds(const Json &playTime)
{
    double value = 0;
    if (playTime.is_number())
        value = playTime.get<double>();
    else if (playTime.is_string())
        value = QString::fromStdString(playTime.get<std::string>()).toDouble();
    return std::isfinite(value) && value > 0 ? qint64(std::floor(value)) : 0;
}

QDateTime moment(const Json &lastPlayTime)
{
    if (!lastPlayTime.is_string())
        return {};
    return QDateTime::fromString(QString::fromStdString(lastPlayTime.get<std::string>()),
                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace WatchHistoryText
