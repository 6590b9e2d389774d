/*
 * Words numbers and PIN results for the parental screens; the only thing it keeps is the list of
 * times, built on first use.
 */
#include "parental/ParentalText.h"

#include "PinHasher.h"

namespace parentaltext {

QString minutes(qint64 ms, qint64 minuteMs)
{
    // Rounds down: 150000 ms at 60000 ms a minute gives "2". The qMax prevents a division by zero.
    return QString::number(ms / qMax<qint64>(1, minuteMs));
}

QString usedToday(qint64 usedMs, qint64 minuteMs)
{
    return QStringLiteral("今天已观看 %1 分钟").arg(minutes(usedMs, minuteMs));
}

QString pinError(ParentalGuard::PinResult result, qint64 lockRemainingMs)
{
    switch (result) {
    case ParentalGuard::PinResult::Accepted:
        return {};
    case ParentalGuard::PinResult::Wrong:
        return QStringLiteral("密码错误");
    case ParentalGuard::PinResult::Invalid:
        return QStringLiteral("新密码须为 %1–%2 位数字").arg(PinHasher::kMinNewDigits).arg(PinHasher::kMaxDigits);
    case ParentalGuard::PinResult::Locked:
        // Leaves the switch because this text needs the minutes worked out below.
        break;
    }
    // Rounds up, so the wait is not understated: 61000 ms gives 2 minutes. A remainder of zero or
    // less still reads as 1.
    const qint64 minutesLeft = qMax<qint64>(1, (lockRemainingMs + 59999) / 60000);
    return QStringLiteral("密码错误次数过多，请 %1 分钟后再试").arg(minutesLeft);
}

QString limitChoice(int minutes)
{
    return minutes > 0 ? QStringLiteral("%1 分钟").arg(minutes) : QStringLiteral("不限制");
}

QString restChoice(int minutes)
{
    return minutes > 0 ? QStringLiteral("每 %1 分钟").arg(minutes) : QStringLiteral("关闭");
}

const QStringList &timeChoices()
{
    static const QStringList times = [] {
        QStringList list;
        // Entry n stands for n * 15 minutes after midnight, so entry 37 is "09:15". The list has
        // 96 entries, and the settings dialog's indexes rely on this order.
        for (int minute = 0; minute < 24 * 60; minute += 15)
            list.append(QStringLiteral("%1:%2").arg(minute / 60, 2, 10, QLatin1Char('0')).arg(minute % 60, 2, 10, QLatin1Char('0')));
        return list;
    }();
    return times;
}

} // namespace parentaltext
