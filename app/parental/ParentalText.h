#pragma once

#include "ParentalGuard.h"

#include <QString>
#include <QStringList>

// The parental screens' wording, in one place.
namespace parentaltext {
QString minutes(qint64 ms, qint64 minuteMs);
QString usedToday(qint64 usedMs, qint64 minuteMs);
// Why a PIN was refused; empty when accepted.
QString pinError(ParentalGuard::PinResult result, qint64 lockRemainingMs);
QString limitChoice(int minutes);
QString restChoice(int minutes);
// "00:00", "00:15", ... "23:45".
const QStringList &timeChoices();
} // namespace parentaltext
