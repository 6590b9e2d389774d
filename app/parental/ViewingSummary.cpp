/*
 * Groups viewing days by date and answers questions about spans of them. The constructor fills a
 * map sorted by date, and nothing changes it afterwards. Bars and programme lists both come from
 * the same inclusive sum over that map, so a bar and the list beneath it cover the same days.
 * Times stay in milliseconds until the sum is done and are rounded to minutes last.
 */
#include "parental/ViewingSummary.h"

#include <cmath>

namespace {
const QStringList kBarWeekdays = {QStringLiteral("周一"), QStringLiteral("周二"), QStringLiteral("周三"), QStringLiteral("周四"),
                               QStringLiteral("周五"), QStringLiteral("周六"), QStringLiteral("周日")};

QString barMonthDay(QDate day)
{
    return QStringLiteral("%1月%2日").arg(day.month()).arg(day.day());
}

QString barShortDay(QDate day)
{
    return QStringLiteral("%1/%2").arg(day.month()).arg(day.day());
}
} // namespace

ViewingSummary::ViewingSummary(const QList<ViewingDay> &days, QDate today, int limitMinutes)
    : m_today(today)
    , m_limitMinutes(limitMinutes)
{
    for (const ViewingDay &day : days)
        m_days[day.day].add(day);
}

int ViewingSummary::minutesOf(qint64 ms)
{
    // Rounds to the nearest minute, halves upwards for positive times: 89999 ms gives 1, 90000 ms
    // gives 2.
    return int(std::lround(double(ms) / 60000.0));
}

ViewingDay ViewingSummary::sum(QDate first, QDate last) const
{
    ViewingDay total;
    // Both ends count. Dates without an entry are skipped, and a span with no entries returns a
    // default ViewingDay.
    for (auto day = m_days.lowerBound(first); day != m_days.end() && day.key() <= last; ++day)
        total.add(*day);
    return total;
}

ChartBar ViewingSummary::bar(QDate first, QDate last, const QString &label, int limitMinutes) const
{
    const ViewingDay total = sum(first, last);
    ChartBar bar;
    bar.first = first;
    bar.last = last;
    bar.label = label;
    bar.minutes = minutesOf(total.watchedMs);
    // Bedtime is drawn as a part of the bar, so it may not exceed the whole.
    bar.bedtimeMinutes = qMin(bar.minutes, minutesOf(total.bedtimeMs));
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the minus one; a single-day bar
    // needs a valid date here.
    const QString when = first == last ? barMonthDay(first) + kBarWeekdays[first.dayOfWeek() - 1]
                                       : barMonthDay(first) + QStringLiteral("至") + barMonthDay(last);
    bar.accessibleName = QStringLiteral("%1：观看 %2 分钟，睡前时段 %3 分钟").arg(when).arg(bar.minutes).arg(bar.bedtimeMinutes);
    if (limitMinutes > 0)
        bar.accessibleName += QStringLiteral("，上限 %1 分钟").arg(limitMinutes);
    return bar;
}

QList<ChartBar> ViewingSummary::dayBars(int count) const
{
    QList<ChartBar> bars;
    // Counts down so that the oldest day comes first and today last: with a count of 7 the first
    // bar is six days ago.
    for (int back = count - 1; back >= 0; --back) {
        const QDate day = m_today.addDays(-back);
        bars.append(bar(day, day, back == 0 ? QStringLiteral("今天") : kBarWeekdays[day.dayOfWeek() - 1], m_limitMinutes));
    }
    return bars;
}

QList<ChartBar> ViewingSummary::weekBars(int count) const
{
    QList<ChartBar> bars;
    for (int back = count - 1; back >= 0; --back) {
        // Weeks end on today's weekday, not on Sunday. For back = 1 the bar runs from 13 to 7 days
        // ago, and for back = 0 from 6 days ago to today, so they meet without overlapping.
        const QDate last = m_today.addDays(-7 * back);
        const QDate first = last.addDays(-6);
        bars.append(bar(first, last, barShortDay(first) + QStringLiteral("–") + barShortDay(last), m_limitMinutes * 7));
    }
    return bars;
}

QList<ViewedRow> ViewingSummary::programmes(QDate first, QDate last) const
{
    QList<ViewedRow> rows;
    for (const ViewedProgramme &programme : sum(first, last).newestFirst()) {
        rows.append({programme.id, programme.title, programme.coverUrl, int(programme.episodes.size()),
                     minutesOf(programme.watchedMs)});
    }
    return rows;
}
