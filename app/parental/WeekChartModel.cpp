/*
 * Feeds a viewing chart and the programme list under it from one loaded copy of the history.
 * Reloading fetches the days, and rebuilding turns them into bars and selects the last one.
 * Switching between days and weeks or choosing a bar works on the loaded days without reading the
 * log again. Exporting reloads first and then hands the same days to the CSV writer.
 */
#include "parental/WeekChartModel.h"

#include "parental/ViewingCsv.h"
#include "parental/ViewingSummary.h"
#include "ParentalGuard.h"
#include "ViewingLog.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

namespace {
constexpr int kChartScaleStep = 30; // the scale ends on a half hour
} // namespace

WeekChartModel::WeekChartModel(QObject *parent)
    : WeekChartModel(ParentalGuard::instance(), parent)
{
}

WeekChartModel::WeekChartModel(ParentalGuard &guard, QObject *parent)
    : QObject(parent)
    , m_guard(guard)
    , m_bars(new RecordListModel<ChartBar>(this))
    , m_programmes(new RecordListModel<ViewedRow>(this))
{
    reload();
}

void WeekChartModel::reload()
{
    // Must come before load(), or viewing time still held in memory would be absent from the bars.
    m_guard.flushViewing();
    m_today = m_guard.today();
    // Today is one of the kKeepDays days, so the first lies kKeepDays - 1 back; with 90 that is 89
    // days ago.
    m_days = m_guard.viewingLog().load(m_today.addDays(-(ViewingLog::kKeepDays - 1)), m_today);
    rebuild();
}

void WeekChartModel::rebuild()
{
    const ViewingSummary summary(m_days, m_today, m_guard.settings().limitMinutes);
    // The records go in before barsChanged, because scaleMinutes() reads them when that signal
    // makes QML ask again.
    m_bars->setRecords(m_byWeek ? summary.weekBars(kWeeks) : summary.dayBars(kDays));
    emit barsChanged();
    m_selected = m_bars->count() - 1; // today, or this week
    const ChartBar chosen = m_bars->at(m_selected);
    m_programmes->setRecords(summary.programmes(chosen.first, chosen.last));
    emit selectionChanged();
}

void WeekChartModel::setByWeek(bool byWeek)
{
    if (byWeek == m_byWeek)
        return;
    m_byWeek = byWeek;
    // m_byWeek is already new here but the bars are still the old ones until rebuild() replaces
    // them.
    emit byWeekChanged();
    rebuild();
}

int WeekChartModel::limitMinutes() const
{
    const int daily = m_guard.settings().limitMinutes;
    return m_byWeek ? daily * 7 : daily;
}

int WeekChartModel::scaleMinutes() const
{
    int top = limitMinutes();
    for (const ChartBar &bar : m_bars->records())
        top = std::max(top, bar.minutes);
    // Rounds up to a whole step: 45 gives 60, and 60 stays 60. The outer max keeps the scale at 30
    // when there is neither a limit nor any viewing, so it is not zero.
    return std::max(kChartScaleStep, (top + kChartScaleStep - 1) / kChartScaleStep * kChartScaleStep);
}

void WeekChartModel::select(int index)
{
    if (index < 0 || index >= m_bars->count() || index == m_selected)
        return;
    m_selected = index;
    const ChartBar chosen = m_bars->at(index);
    // The limit only affects bars, so 0 serves for a summary that is asked for programmes alone.
    m_programmes->setRecords(ViewingSummary(m_days, m_today, 0).programmes(chosen.first, chosen.last));
    emit selectionChanged();
}

QString WeekChartModel::selectedLabel() const
{
    const ChartBar chosen = m_bars->at(m_selected);
    if (!chosen.first.isValid())
        return {};
    if (chosen.first == chosen.last)
        return chosen.first.toString(QStringLiteral("M月d日"));
    return chosen.first.toString(QStringLiteral("M月d日")) + QStringLiteral("至") + chosen.last.toString(QStringLiteral("M月d日"));
}

bool WeekChartModel::exportCsv(const QString &target)
{
    const QUrl url(target.trimmed());
    QString path = url.isLocalFile() ? url.toLocalFile() : target.trimmed();
    // Qt does not expand the tilde as a shell does. mid(1) keeps the slash, so ~/a.csv becomes the
    // home path followed by /a.csv.
    if (path.startsWith(QStringLiteral("~/")))
        path = QDir::homePath() + path.mid(1);
    // Brings the file up to the present; it also rebuilds the bars and moves the selection back to
    // the last one.
    reload();
    const bool written = ViewingCsv::write(path, m_days);
    m_exportText = written ? QStringLiteral("已导出到 %1").arg(path) : QStringLiteral("导出失败，请换一个位置");
    emit exportTextChanged();
    return written;
}

#include "moc_WeekChartModel.cpp"
