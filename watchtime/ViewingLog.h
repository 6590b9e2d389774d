#pragma once

#include "ViewingDay.h"

#include <QDate>
#include <QList>
#include <QString>

// The parents' history on disk: one private file per day in a private
// folder, each replaced whole. A damaged day is skipped and the others
// kept; days older than kKeepDays are dropped. Several processes may add to
// the same day: each adds its own share under a file lock.
class ViewingLog
{
public:
    static constexpr int kKeepDays = 90;

    explicit ViewingLog(QString folder);

    const QString &folder() const { return m_folder; }

    // The days from `first` to `last` that have a readable record, oldest first.
    QList<ViewingDay> load(QDate first, QDate last) const;
    // Adds `share` to its day's record.
    bool add(const ViewingDay &share);
    // Drops the records of days kKeepDays or more before `today`.
    void prune(QDate today) const;

private:
    QString pathOf(QDate day) const;
    bool makeFolder() const;

    QString m_folder;
};
