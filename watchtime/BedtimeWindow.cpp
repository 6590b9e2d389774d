/*
 * Tests moments against a nightly window and converts it to and from JSON, with times kept to
 * whole minutes.
 */
#include "BedtimeWindow.h"

namespace {
constexpr char kTimeFormat[] = "HH:mm";

QTime readTime(const QJsonObject &object, const char *key, QTime fallback)
{
    const QTime time = QTime::fromString(object.value(QLatin1String(key)).toString(), QLatin1String(kTimeFormat));
    // A missing or unreadable time keeps the caller's fallback.
    return time.isValid() ? QTime(time.hour(), time.minute()) : fallback;
}
} // namespace

bool BedtimeWindow::contains(const QDateTime &moment) const
{
    if (!enabled || start == end)
        return false;
    const QTime time = moment.time();
    if (start < end)
        return time >= start && time < end;
    // Past midnight the window has two pieces: for 20:30–07:00, 23:00 passes the first test and
    // 06:59 the second, while 07:00 passes neither.
    return time >= start || time < end;
}

QDate BedtimeWindow::nightOf(const QDateTime &moment) const
{
    // For 20:30–07:00, 02:00 on the 5th belongs to the night of the 4th.
    const bool afterMidnight = start > end && moment.time() < end;
    return afterMidnight ? moment.date().addDays(-1) : moment.date();
}

QJsonObject BedtimeWindow::toJson() const
{
    return {{QStringLiteral("enabled"), enabled},
            {QStringLiteral("start"), start.toString(QLatin1String(kTimeFormat))},
            {QStringLiteral("end"), end.toString(QLatin1String(kTimeFormat))}};
}

BedtimeWindow BedtimeWindow::fromJson(const QJsonObject &object)
{
    BedtimeWindow window;
    window.enabled = object.value(QStringLiteral("enabled")).toBool(false);
    window.start = readTime(object, "start", window.start);
    window.end = readTime(object, "end", window.end);
    return window;
}
