/*
 * Runs the client as a child process and gathers the timing lines it writes to standard error. The
 * constructor prepares the environment, notes the time and launches; readMarks() then moves
 * arrived output into m_marks, and the waiting and query methods call it before they look. Marks
 * stay there for the object's life, so a caller picks out the event it means by passing a time.
 * Nothing reads in the background, so longer pauses belong in settle().
 */
#include "MarkedClient.h"

#include "marks/BenchMarks.h"

#include <QElapsedTimer>
#include <QThread>

MarkedClient::MarkedClient(const QString &program, bool everyFrame)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZURMA_BENCH_MARKS"), everyFrame ? QStringLiteral("frames") : QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_process.setProcessEnvironment(env);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // Taken before start(), so the launch itself counts towards the start-up time.
    m_startedNs = benchmarks::monotonicNs();
    m_process.start(program, {});
}

MarkedClient::~MarkedClient()
{
    stop();
}

void MarkedClient::readMarks()
{
    m_pending += m_process.readAllStandardError();
    int end;
    // Takes whole lines only; a line cut off by the read stays in m_pending until the rest
    // arrives.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == "zurma-mark")
            m_marks.emplace(parts[1], parts[2].toLongLong());
    }
}

qint64 MarkedClient::waitMark(const char *name, int timeoutMs, qint64 afterNs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        readMarks();
        auto [from, to] = m_marks.equal_range(QByteArray(name));
        // A multimap keeps equal keys in insertion order, so this returns the first mark received
        // that is late enough.
        for (auto it = from; it != to; ++it) {
            if (it->second >= afterNs)
                return it->second;
        }
        // Tested after the read and the search, so a mark that arrived just before the time-out or
        // the client's end is still found.
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0 || m_process.state() == QProcess::NotRunning)
            return -1;
        // The read channel is still the default, standard output, so marks on standard error need
        // not end this wait; the 100 ms slices make the loop look again.
        m_process.waitForReadyRead(int(std::min<qint64>(left, 100)));
    }
}

std::vector<qint64> MarkedClient::marks(const char *name, qint64 fromNs, qint64 toNs)
{
    readMarks();
    std::vector<qint64> out;
    auto [from, to] = m_marks.equal_range(QByteArray(name));
    for (auto it = from; it != to; ++it) {
        if (it->second >= fromNs && it->second <= toNs)
            out.push_back(it->second);
    }
    // The map holds arrival order; frame pairing needs ascending times.
    std::sort(out.begin(), out.end());
    return out;
}

std::map<QByteArray, qint64> MarkedClient::firstMarks()
{
    readMarks();
    std::map<QByteArray, qint64> out;
    for (const auto &[name, ns] : m_marks) {
        auto [it, added] = out.emplace(name, ns);
        if (!added)
            it->second = std::min(it->second, ns);
    }
    return out;
}

void MarkedClient::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        // Waits again after the kill so that the process has been collected before the QProcess
        // goes away.
        m_process.waitForFinished(2000);
    }
}

void MarkedClient::settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        // With no process the wait below would return at once, so the remaining time is slept
        // instead.
        if (m_process.state() == QProcess::NotRunning) {
            QThread::msleep(ms - timer.elapsed());
            break;
        }
        m_process.waitForReadyRead(int(ms - timer.elapsed()));
        readMarks();
    }
}
