#pragma once

#include "BedtimeWindow.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

// What a parent chose: the PIN's hash, the daily limit, the bedtime window
// and the rest reminder, plus the state of the PIN entry lock. Minutes of 0
// mean "off". Values outside the offered choices read as off.
struct ParentalSettings
{
    static const QList<int> &limitChoices();
    static const QList<int> &restChoices();

    QByteArray pinHash;
    int limitMinutes = 0;
    BedtimeWindow bedtime;
    int restMinutes = 0;
    int failedPins = 0;
    QDateTime lockedUntil; // wall time, so a restart keeps the lock
    QString lockBootId;    // and on the boot-time clock of this boot
    qint64 lockedUntilBootMs = 0;
    QByteArray zone;       // days and bedtime are counted in this zone

    bool hasPin() const { return !pinHash.isEmpty(); }

    QJsonObject toJson() const;
    static ParentalSettings fromJson(const QJsonObject &object);
};
