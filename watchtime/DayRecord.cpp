/*
 * Carries one day's record to and from JSON and derives the next day's record from it; fields that
 * are missing or unreadable come back as zero, an empty text or an invalid date.
 */
#include "DayRecord.h"

namespace {
QDate readDate(const QJsonObject &object, const char *key)
{
    // An unset date is written as empty text and comes back invalid, so it equals no real day.
    return QDate::fromString(object.value(QLatin1String(key)).toString(), Qt::ISODate);
}

qint64 readMs(const QJsonObject &object, const char *key)
{
    // Negative numbers become 0, so stored counts never start below zero.
    return qMax<qint64>(0, qint64(object.value(QLatin1String(key)).toDouble(0)));
}
} // namespace

DayRecord DayRecord::startingOn(QDate today) const
{
    DayRecord fresh;
    fresh.day = today;
    // A night begun at 20:30 is still running when the date changes, so its lift has to survive;
    // the limit's lift and the grace do not.
    fresh.bedtimeLiftedNight = bedtimeLiftedNight;
    return fresh;
}

QJsonObject DayRecord::toJson() const
{
    return {{QStringLiteral("day"), day.toString(Qt::ISODate)},
            {QStringLiteral("usedMs"), usedMs},
            {QStringLiteral("sinceBreakMs"), sinceBreakMs},
            {QStringLiteral("graceUntilMs"), graceUntilMs},
            {QStringLiteral("limitLiftedDay"), limitLiftedDay.toString(Qt::ISODate)},
            {QStringLiteral("bedtimeLiftedNight"), bedtimeLiftedNight.toString(Qt::ISODate)},
            {QStringLiteral("bootId"), bootId},
            {QStringLiteral("dayEndsBootMs"), dayEndsBootMs}};
}

DayRecord DayRecord::fromJson(const QJsonObject &object)
{
    DayRecord record;
    record.day = readDate(object, "day");
    record.usedMs = readMs(object, "usedMs");
    record.sinceBreakMs = readMs(object, "sinceBreakMs");
    record.graceUntilMs = readMs(object, "graceUntilMs");
    record.limitLiftedDay = readDate(object, "limitLiftedDay");
    record.bedtimeLiftedNight = readDate(object, "bedtimeLiftedNight");
    record.bootId = object.value(QStringLiteral("bootId")).toString();
    record.dayEndsBootMs = readMs(object, "dayEndsBootMs");
    return record;
}
