#pragma once

#include "parental/ChartBar.h"
#include "parental/ViewedRow.h"
#include "core/RecordListModel.h"
#include "ViewingDay.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ParentalGuard;

// "本周观看": bars of the last 7 days (or the last 4 weeks), the daily limit
// as a line, bedtime minutes apart, and "看了什么" for the chosen bar.
// Reads the last 90 days of the parents' history when it opens.
class WeekChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListBase *bars READ bars CONSTANT)
    Q_PROPERTY(RecordListBase *programmes READ programmes CONSTANT)
    // Four weeks by week instead of seven days.
    Q_PROPERTY(bool byWeek READ byWeek WRITE setByWeek NOTIFY byWeekChanged)
    // The limit for one bar (a day's, or seven days' by week); 0: none.
    Q_PROPERTY(int limitMinutes READ limitMinutes NOTIFY barsChanged)
    // The top of the chart's scale, above every bar and the limit.
    Q_PROPERTY(int scaleMinutes READ scaleMinutes NOTIFY barsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE select NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY selectionChanged)
    Q_PROPERTY(QString exportText READ exportText NOTIFY exportTextChanged)

public:
    static constexpr int kDays = 7;
    static constexpr int kWeeks = 4;

    explicit WeekChartModel(QObject *parent = nullptr);
    // For tests: a guard of their own.
    explicit WeekChartModel(ParentalGuard &guard, QObject *parent = nullptr);

    RecordListModel<ChartBar> *bars() const { return m_bars; }
    RecordListModel<ViewedRow> *programmes() const { return m_programmes; }
    bool byWeek() const { return m_byWeek; }
    void setByWeek(bool byWeek);
    int limitMinutes() const;
    int scaleMinutes() const;
    int selectedIndex() const { return m_selected; }
    void select(int index);
    QString selectedLabel() const;
    QString exportText() const { return m_exportText; }

    // Reads the history again (what is still in memory is written first).
    Q_INVOKABLE void reload();
    // Writes the last 90 days as CSV to `target` (a path or a file URL).
    Q_INVOKABLE bool exportCsv(const QString &target);

signals:
    void byWeekChanged();
    void barsChanged();
    void selectionChanged();
    void exportTextChanged();

private:
    void rebuild();

    ParentalGuard &m_guard;
    RecordListModel<ChartBar> *m_bars;
    RecordListModel<ViewedRow> *m_programmes;
    QList<ViewingDay> m_days;
    QDate m_today;
    bool m_byWeek = false;
    int m_selected = -1;
    QString m_exportText;
};
