#pragma once

#include "parental/ChartBar.h"
#include "parental/ViewedRow.h"
#include "ViewingDay.h"

#include <QDate>
#include <QList>
#include <QMap>

// The parents' history read for showing: bars of days or weeks ending
// today, and what was watched in a bar's days.
class ViewingSummary
{
public:
    ViewingSummary(const QList<ViewingDay> &days, QDate today, int limitMinutes);

    // The last `count` days, oldest first.
    QList<ChartBar> dayBars(int count) const;
    // The last `count` weeks of seven days ending today, oldest first.
    QList<ChartBar> weekBars(int count) const;
    // The programmes watched from `first` to `last`, the one seen last first.
    QList<ViewedRow> programmes(QDate first, QDate last) const;

    static int minutesOf(qint64 ms);

private:
    ViewingDay sum(QDate first, QDate last) const;
    ChartBar bar(QDate first, QDate last, const QString &label, int limitMinutes) const;

    QMap<QDate, ViewingDay> m_days;
    QDate m_today;
    int m_limitMinutes;
};
