/*
 * Turns a list of viewing days into CSV text and puts that text on disk. The writer opens a
 * temporary file, asks the text builder for the rows, and replaces the target in one step at the
 * end. The builder sends programme ids and titles through the escaping helper, while dates and
 * numbers go in as they are.
 */
#include "parental/ViewingCsv.h"

#include "parental/ViewingSummary.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {
const QString kCsvHeader = QStringLiteral("日期,当天分钟,睡前分钟,节目编号,节目名称,集数,节目分钟\n");
} // namespace

QString ViewingCsv::field(const QString &value)
{
    static const QString special = QStringLiteral(",\"\r\n");
    static const QString formulaStart = QStringLiteral("=+-@");
    // A spreadsheet would run a cell that starts like a formula.
    if (!value.isEmpty() && formulaStart.contains(value.front()))
        return field(QLatin1Char('\'') + value);
    const bool quote = std::any_of(value.begin(), value.end(), [](QChar c) { return special.contains(c); });
    if (!quote)
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString ViewingCsv::text(const QList<ViewingDay> &days)
{
    QString csv = kCsvHeader;
    for (const ViewingDay &day : days) {
        const QString start = QStringLiteral("%1,%2,%3,").arg(day.day.toString(Qt::ISODate))
                                  .arg(ViewingSummary::minutesOf(day.watchedMs))
                                  .arg(ViewingSummary::minutesOf(day.bedtimeMs));
        // The start already ends in a comma, so three more leave four empty cells and keep the
        // seven columns of the header.
        if (day.programmes.isEmpty())
            csv += start + QStringLiteral(",,,\n");
        // The day's totals repeat on each of its programme rows, so adding up that column counts a
        // day with two programmes twice.
        for (const ViewedProgramme &programme : day.programmes) {
            csv += start + field(programme.id) + QLatin1Char(',') + field(programme.title) + QLatin1Char(',')
                   + QString::number(programme.episodes.size()) + QLatin1Char(',')
                   + QString::number(ViewingSummary::minutesOf(programme.watchedMs)) + QLatin1Char('\n');
        }
    }
    return csv;
}

bool ViewingCsv::write(const QString &path, const QList<ViewingDay> &days)
{
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    // Set before the first byte is written, so the history is not readable by others while the
    // file is being filled.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A byte-order mark, so spreadsheet programs read the Chinese right.
    file.write("\xEF\xBB\xBF");
    file.write(text(days).toUtf8());
    // QSaveFile remembers a failed write and commit() then returns false, so the writes above need
    // no check of their own.
    return file.commit() && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
