/*
 * Reads memory and CPU figures from the text files under /proc. The functions for one process
 * parse its status or stat file; those for a tree first collect the descendants and then add up
 * the same figures. Nothing is kept between calls, so each result is a snapshot, and a CPU load
 * takes two calls and a difference. A process that has gone reads as 0, so a sum carries on when a
 * child exits midway.
 */
#include "ProcessProbe.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace processprobe {
namespace {

QByteArray readProc(qint64 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 statusKb(qint64 pid, const QByteArray &key)
{
    for (const QByteArray &line : readProc(pid, "status").split('\n')) {
        // A line "VmRSS:    5120 kB" gives 5120: the key is cut off, blanks are trimmed and the
        // unit is split away.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Fields of /proc/PID/stat after the command name (which may hold spaces).
QList<QByteArray> statFields(qint64 pid)
{
    const QByteArray stat = readProc(pid, "stat");
    // The name may itself contain a ')', so the last one marks its end.
    const int close = stat.lastIndexOf(')');
    return close < 0 ? QList<QByteArray>() : stat.mid(close + 2).split(' ');
}

} // namespace

qint64 peakRssKb(qint64 pid) { return statusKb(pid, "VmHWM:"); }
qint64 rssKb(qint64 pid) { return statusKb(pid, "VmRSS:"); }

double cpuSeconds(qint64 pid)
{
    const QList<QByteArray> f = statFields(pid);
    // The list starts at field 3, so field n sits at index n - 3. With 150 and 50 ticks at 100
    // ticks a second the result is 2.
    if (f.size() < 13)
        return 0;
    // utime and stime are fields 14 and 15 of the whole line.
    return (f[11].toDouble() + f[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

std::vector<qint64> tree(qint64 pid)
{
    std::vector<std::pair<qint64, qint64>> parents; // (pid, ppid)
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 child = entry.toLongLong(&ok);
        const QList<QByteArray> f = ok ? statFields(child) : QList<QByteArray>();
        // f[1] is field 4, the parent's pid. Entries that are not numbers have no fields and drop
        // out here.
        if (f.size() > 1)
            parents.emplace_back(child, f[1].toLongLong());
    }
    std::vector<qint64> out{pid};
    // The list grows while it is walked, which is how grandchildren are reached; an index stays
    // valid when push_back moves the storage.
    for (size_t i = 0; i < out.size(); ++i) {
        for (const auto &[child, parent] : parents) {
            if (parent == out[i])
                out.push_back(child);
        }
    }
    return out;
}

qint64 treeRssKb(qint64 pid)
{
    qint64 sum = 0;
    for (qint64 p : tree(pid))
        sum += rssKb(p);
    return sum;
}

double treeCpuSeconds(qint64 pid)
{
    double sum = 0;
    for (qint64 p : tree(pid))
        sum += cpuSeconds(p);
    return sum;
}

} // namespace processprobe
