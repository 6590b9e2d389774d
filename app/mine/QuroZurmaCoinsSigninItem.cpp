/*
 * Turns one day of the sign-in week into a slot as drawn: it looks up the Chinese weekday, marks
 * tomorrow, measures the distance in days and picks the label by that distance.
 */
#include "mine/QuroZurmaCoinsSigninItem.h"

#include "mine/QuroZurmaCoinsSigninModel.h"

namespace {

struct Weekday
{
    const char *english;
    const char *chinese;
};

// Qt numbers the days from Monday = 1.
constexpr Weekday kWeekdays[] = {
    {"Monday", "星期一"},   {"Tuesday", "星期二"}, {"Wednesday", "星期三"}, {"Thursday", "星期四"},
    {"Friday", "星期五"},   {"Saturday", "星期六"}, {"Sunday", "星期日"},
};

} // namespace

std::optional<QuroZurmaCoinsSigninItem> QuroZurmaCoinsSigninItem::fromModel(const QuroZurmaCoinsSigninModel &model,
                                                                            const QDateTime &now)
{
    const Weekday *day = nullptr;
    for (const Weekday &w : kWeekdays)
        if (model.weekday == QLatin1String(w.english))
            day = &w;
    if (!day)
        return std::nullopt;

    const QDate tomorrow = now.date().addDays(1);
    QuroZurmaCoinsSigninItem item;
    item.reward = model.rewardCoinAmount;
    item.completed = model.isCompleted;
    // dayOfWeek runs from 1 to 7, so Sunday, 7, takes entry 6. The match is by weekday name, so it
    // works without a date.
    item.tomorrow = model.weekday == QLatin1String(kWeekdays[tomorrow.dayOfWeek() - 1].english);
    item.date = model.date;
    // With now at 15:00 on the 10th, the 9th is 39 hours back and gives -1, while the 12th is 33
    // hours ahead and gives 1.
    const QDate date = QDate::fromString(model.date, QStringLiteral("yyyy-MM-dd"));
    // A slot without a readable date counts as past: never signed in automatically.
    item.dayDistance = date.isValid() ? now.msecsTo(date.startOfDay()) / 86'400'000 : -1;
    if (item.dayDistance < 0) {
        item.label = QStringLiteral("未签");
        item.labelColor = QStringLiteral("#B09B8B");
        item.labelSize = 12;
    } else {
        item.label = QStringLiteral("+") + QString::number(item.reward);
        item.labelColor = QStringLiteral("#CA6432");
        item.labelSize = 11;
    }
    item.weekday = QString::fromUtf8(day->chinese);
    return item;
}
