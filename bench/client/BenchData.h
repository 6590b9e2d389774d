#pragma once

#include <QString>

// The local service's data, copied and extended for the benchmark: a tab
// with a hundred covers and a clip long enough for ten seconds of playback.
struct BenchData
{
    bool ok = false;
    QString folder;
    QString benchPage;  // its block index
    int benchTab = 0;   // its place in the tab column
    int tabCount = 0;   // tabs in the column, the client's own included

    static BenchData prepare(const QString &folder);
};
