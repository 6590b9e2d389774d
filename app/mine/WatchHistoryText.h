#pragma once

#include "core/Json.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The words the history page shows for an entry.
namespace WatchHistoryText {

// "今天" or "昨天" for an entry last watched on that day, seen on `today`;
// any other day, or none that can be read, is "更早".
QString dayGroup(const QDate &played, const QDate &today);
// "看到 05:12" (hours when there are any: "看到 1:02:03"); 0 is "已看完"
// (a finished episode is recorded at 0).
QString position(qint64 seconds);
// Whole seconds of a "playTime" value (number or decimal text); 0 when
// it cannot be read or is negative.
qint64 seconds(const Json &playTime);
// The moment of a "lastPlayTime" value ("yyyy-MM-dd HH:mm:ss"); invalid
// when it cannot be read.
QDateTime moment(const Json &lastPlayTime);

} // namespace WatchHistoryText
