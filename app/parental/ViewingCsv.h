#pragma once

#include "ViewingDay.h"

#include <QList>
#include <QString>

// The parents' history as CSV: one line per programme and day (a day with
// time but no known programme gets one line of its own), oldest day first.
class ViewingCsv
{
public:
    static QString text(const QList<ViewingDay> &days);
    // Written whole or not at all, readable by its owner only.
    static bool write(const QString &path, const QList<ViewingDay> &days);

private:
    static QString field(const QString &value);
};
