/*
 * Turns the collected rows into a Markdown table, and keeps figures in a text file so that one run
 * can be compared with another. Recording writes key, tab and value per line, and the comparison
 * looks figures up by the same key, so a renamed key loses its history. Rows without a figure of
 * ours still appear in the table, but they are neither recorded nor compared, and they make
 * complete() false.
 */
#include "BenchTable.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <algorithm>

namespace {
// Three decimals below 10, one from there on: 0.3456 shows as 0.346 and 152.34 as 152.3.
QString figure(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'f', *value < 10 ? 3 : 1) : QStringLiteral("n/a");
}
} // namespace

QString BenchTable::markdown() const
{
    QString out = QStringLiteral("| measure | ours | anchor | ratio | target |\n|---|---|---|---|---|\n");
    for (const Row &r : m_rows) {
        const QString anchor = r.anchor ? figure(r.anchor) + QLatin1Char(' ') + r.anchorName
                                        : QStringLiteral("–");
        const QString ratio = r.ours && r.anchor && *r.anchor > 0
                                  ? QString::number(*r.ours / *r.anchor, 'f', 2) + QLatin1Char('x')
                                  : QStringLiteral("–");
        out += QStringLiteral("| %1 (%2) | %3 | %4 | %5 | %6 |\n")
                   .arg(r.measure, r.unit, figure(r.ours), anchor, ratio, r.target);
    }
    return out;
}

QStringList BenchTable::regressions(const QString &recordedFile) const
{
    QStringList out;
    QFile file(recordedFile);
    // An unreadable file gives an empty list, the same answer as a run with nothing behind.
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QHash<QString, double> recorded;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        // Also drops the empty piece that split() leaves after the last newline.
        if (parts.size() == 2)
            recorded.insert(QString::fromUtf8(parts[0]), parts[1].toDouble());
    }
    for (const Row &r : m_rows) {
        if (!r.ours || !recorded.contains(r.key) || recorded[r.key] <= 0)
            continue;
        const double was = recorded[r.key];
        // The margin is a factor in both directions: with 100 recorded, a Lower figure warns above
        // 120 and a Higher one below 83.3.
        const bool behind = r.better == Better::Lower ? *r.ours > was * 1.2 : *r.ours < was / 1.2;
        if (behind)
            out << QStringLiteral("warning: %1 is %2 %3, recorded %4 (more than 20 % behind)")
                       .arg(r.measure, figure(r.ours), r.unit, figure(was));
    }
    return out;
}

bool BenchTable::record(const QString &file) const
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream stream(&out);
    for (const Row &r : m_rows) {
        if (r.ours)
            stream << r.key << '\t' << QString::number(*r.ours, 'g', 6) << '\n';
    }
    return true;
}

bool BenchTable::complete() const
{
    return std::all_of(m_rows.begin(), m_rows.end(), [](const Row &r) { return r.ours.has_value(); });
}
