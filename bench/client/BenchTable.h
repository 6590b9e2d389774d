#pragma once

#include <QString>

#include <optional>
#include <vector>

// The result table: our figure, the anchor's from the same run, the ratio and
// the target; compared with the last recorded figures.
class BenchTable
{
public:
    enum class Better { Lower, Higher };
    struct Row
    {
        QString key;      // stable name for the recorded figures
        QString measure;
        QString unit;
        std::optional<double> ours;
        std::optional<double> anchor;
        QString anchorName;
        QString target;   // as text
        Better better = Better::Lower;
    };

    void add(Row row) { m_rows.push_back(std::move(row)); }
    QString markdown() const;
    // Lines "warning: ..." for figures more than 20 % behind the recorded ones.
    QStringList regressions(const QString &recordedFile) const;
    bool record(const QString &file) const;
    // True when every row has our figure.
    bool complete() const;

private:
    std::vector<Row> m_rows;
};
