/*
 * Reads and writes the parent's settings as JSON and supplies the lists of minutes that may be
 * chosen. Reading is tolerant: a missing or unsuitable value falls back to its default, field by
 * field. The lock's end is stored both as wall time and on the boot-time clock.
 */
#include "ParentalSettings.h"

namespace {
int choice(const QJsonObject &object, const char *key, const QList<int> &choices)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Text, a fraction such as 22.5 or a missing key becomes -1, which is in neither list and so
    // ends as 0, off.
    const int minutes = value.isDouble() ? value.toInt(-1) : -1;
    return choices.contains(minutes) ? minutes : 0;
}
} // namespace

const QList<int> &ParentalSettings::limitChoices()
{
    static const QList<int> choices = [] {
        // Yields 0, 15, 30 and so on up to 180; 0 stands for no limit.
        QList<int> minutes{0};
        for (int m = 15; m <= 180; m += 15)
            minutes.append(m);
        return minutes;
    }();
    return choices;
}

const QList<int> &ParentalSettings::restChoices()
{
    static const QList<int> choices{0, 20, 30, 45};
    return choices;
}

QJsonObject ParentalSettings::toJson() const
{
    QJsonObject object{{QStringLiteral("pinHash"), QString::fromLatin1(pinHash)},
                       {QStringLiteral("limitMinutes"), limitMinutes},
                       {QStringLiteral("bedtime"), bedtime.toJson()},
                       {QStringLiteral("restMinutes"), restMinutes},
                       {QStringLiteral("failedPins"), failedPins}};
    // Unset lock and zone values leave their keys out, and fromJson restores the defaults for
    // them. The time is kept in whole seconds.
    if (lockedUntil.isValid())
        object.insert(QStringLiteral("lockedUntil"), lockedUntil.toSecsSinceEpoch());
    // The boot-clock time means something only together with the boot it was taken in, so the two
    // are written as a pair.
    if (!lockBootId.isEmpty()) {
        object.insert(QStringLiteral("lockBootId"), lockBootId);
        object.insert(QStringLiteral("lockedUntilBootMs"), lockedUntilBootMs);
    }
    if (!zone.isEmpty())
        object.insert(QStringLiteral("zone"), QString::fromUtf8(zone));
    return object;
}

ParentalSettings ParentalSettings::fromJson(const QJsonObject &object)
{
    ParentalSettings settings;
    settings.pinHash = object.value(QStringLiteral("pinHash")).toString().toLatin1();
    settings.limitMinutes = choice(object, "limitMinutes", limitChoices());
    settings.bedtime = BedtimeWindow::fromJson(object.value(QStringLiteral("bedtime")).toObject());
    settings.restMinutes = choice(object, "restMinutes", restChoices());
    // Kept within 0 to 5, so a stored 99 reads as 5 and a negative count as 0.
    settings.failedPins = qBound(0, object.value(QStringLiteral("failedPins")).toInt(0), 5);
    const QJsonValue locked = object.value(QStringLiteral("lockedUntil"));
    if (locked.isDouble())
        settings.lockedUntil = QDateTime::fromSecsSinceEpoch(qint64(locked.toDouble()));
    settings.lockBootId = object.value(QStringLiteral("lockBootId")).toString();
    settings.lockedUntilBootMs = qint64(object.value(QStringLiteral("lockedUntilBootMs")).toDouble(0));
    settings.zone = object.value(QStringLiteral("zone")).toString().toUtf8();
    return settings;
}
