/*
 * Runs through the reasons to refuse in order and gives the first that applies; the VIP checks
 * come after the finished check.
 */
#include "downloads/OfflineRight.h"

namespace offlineright {

QString refusal(const DownloadRecord &record, const QDateTime &now)
{
    if (record.state != DownloadState::Done)
        return QStringLiteral("下载完成后才能观看");
    if (!record.vip)
        return {};
    const QDateTime &checked = record.rightCheckedAt;
    if (!checked.isValid())
        return QStringLiteral("会员已到期，续费会员后可继续观看");
    // A confirmation 25 hours ahead of now gives -25 hours and is refused; one 23 hours ahead
    // passes.
    if (checked.msecsTo(now) < -kClockSlackMs)
        return QStringLiteral("系统时间异常，请联网后观看");
    if (checked.addDays(kDays) < now)
        return QStringLiteral("离线观看已超过%1天，请联网确认会员后观看").arg(kDays);
    return {};
}

} // namespace offlineright
