#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

// One day's watching and what the parent allowed on top of it. Times are
// milliseconds of actual playing.
struct DayRecord
{
    QDate day;
    qint64 usedMs = 0;
    qint64 sinceBreakMs = 0;  // watched since the last break
    qint64 graceUntilMs = 0;  // no rest screen before usedMs reaches this
    QDate limitLiftedDay;     // the limit does not apply on this day
    QDate bedtimeLiftedNight; // bedtime does not apply on the night begun this date
    // The boot this day was seen in, and where its boot-time clock will
    // stand when the day ends: no new day before that in the same boot.
    QString bootId;
    qint64 dayEndsBootMs = 0;

    // A fresh day keeps only the lifted night (it may run past midnight).
    DayRecord startingOn(QDate today) const;

    QJsonObject toJson() const;
    static DayRecord fromJson(const QJsonObject &object);
};
