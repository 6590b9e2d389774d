/*
 * Describes one sign-in day for JSON reading; reward, weekday and completion go by required rules,
 * the date does not.
 */
#pragma once

#include "core/JsonRecord.h"
#include "mine/MineRules.h"

// One day of the sign-in week.
struct QuroZurmaCoinsSigninModel : JsonRecord<QuroZurmaCoinsSigninModel>
{
    qint64 rewardCoinAmount = 0;
    QString weekday; // English name, "Monday" ... "Sunday"
    bool isCompleted = false;
    // May be unreadable; the slot made from it then counts as past. It is also what a sign-in
    // request sends.
    QString date;    // yyyy-MM-dd

    static constexpr auto fields()
    {
        using M = QuroZurmaCoinsSigninModel;
        return std::tuple{field("rewardCoinAmount", &M::rewardCoinAmount, rule::integerRequired),
                          field("weekday", &M::weekday, rule::textRequired),
                          field("isCompleted", &M::isCompleted, rule::boolRequired),
                          field("date", &M::date, rule::text)};
    }
};
