#pragma once

#include "downloads/DownloadRecord.h"

#include <QDateTime>
#include <QString>

// Whether a kept episode may play from the disk. A VIP episode plays for
// `kDays` from the last time the service confirmed a VIP member; a clock set
// back before that confirmation counts as lapsed.
namespace offlineright {

constexpr int kDays = 30;
// How far ahead of now a confirmation may lie before the clock is doubted.
constexpr qint64 kClockSlackMs = 24LL * 3600 * 1000;

// Why `record` may not play at `now`; empty when it may.
QString refusal(const DownloadRecord &record, const QDateTime &now);

} // namespace offlineright
