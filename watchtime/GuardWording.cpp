/*
 * Turns the guard's state into the Chinese text shown to the viewer, with empty text when there is
 * nothing to say.
 */
#include "GuardWording.h"

namespace guardwording {

QString reason(ParentalGuard::Reason reason)
{
    switch (reason) {
    case ParentalGuard::Reason::Limit:
        return QStringLiteral("今天的观看时间用完了");
    case ParentalGuard::Reason::Bedtime:
        return QStringLiteral("到睡觉时间了");
    case ParentalGuard::Reason::Tampered:
        return QStringLiteral("家长设置被改动或损坏了，请家长输入密码");
    case ParentalGuard::Reason::None:
        break;
    }
    return {};
}

QString heldLine(const ParentalGuard &guard)
{
    if (!guard.holdsPlayback())
        return {};
    // The break prompt also holds playback but has no Reason, so it gets its own words.
    const QString why = guard.restScreenShown() ? reason(guard.restReason()) : QStringLiteral("休息一下吧");
    return QStringLiteral("家长模式已暂停播放：%1").arg(why);
}

} // namespace guardwording
