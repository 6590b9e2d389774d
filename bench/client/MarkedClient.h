#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <vector>

// The client started with benchmark marks on, in fresh config and cache
// folders. Collects its "zurma-mark NAME NS" lines.
class MarkedClient
{
public:
    explicit MarkedClient(const QString &program, bool everyFrame = false);
    ~MarkedClient();

    qint64 startedNs() const { return m_startedNs; }
    qint64 pid() const { return m_process.processId(); }
    // Nanoseconds of the first NAME mark at or after `afterNs`; -1 on time-out
    // or when the client died.
    qint64 waitMark(const char *name, int timeoutMs, qint64 afterNs = 0);
    // NAME marks between two instants, in order.
    std::vector<qint64> marks(const char *name, qint64 fromNs, qint64 toNs);
    // The first mark of each name so far.
    std::map<QByteArray, qint64> firstMarks();
    // Lets `ms` pass while reading the client's output (a full pipe would
    // stall it).
    void settle(int ms);
    void stop();

private:
    void readMarks();

    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_pending;
    std::multimap<QByteArray, qint64> m_marks;
    qint64 m_startedNs = 0;
};
