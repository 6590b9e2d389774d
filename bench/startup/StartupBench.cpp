// Usage: bench_startup [runs]   (needs DISPLAY; e.g. under xvfb-run)
// Starts the host repeatedly and reports the time until its window is
// viewable and the peak RSS one second later.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Each probe runs xwininfo as a separate process and searches its output for the text. A tool that
// fails to start or finds no such window leaves no match, so the result is false and the caller
// polls again.
bool windowViewable()
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-name", "祖尔玛TV"});
    xwininfo.waitForFinished(2000);
    return xwininfo.readAllStandardOutput().contains("IsViewable");
}

long peakRssKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For a line such as "VmHWM:   51200 kB", mid(6) drops the label, trimming leaves "51200
        // kB", and the first word gives 51200.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // atoi yields 0 for text that is no number, which max raises to 1, so the vectors are never
    // empty when the median is indexed.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::vector<double> times;
    std::vector<long> rss;
    for (int i = 0; i < runs; ++i) {
        // A fresh configuration folder for each run keeps settings written by one run out of the
        // next.
        QTemporaryDir home;
        QProcess host;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.path());
        host.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        host.start(ZURMA_HOST_BIN);
        host.waitForStarted();
        while (!windowViewable() && timer.elapsed() < 10000)
            QThread::msleep(2);
        times.push_back(timer.nsecsElapsed() / 1e6);
        QThread::msleep(1000);
        // The figure must be read before terminate(), while the process still has its /proc entry.
        rss.push_back(peakRssKb(host.processId()));
        host.terminate();
        host.waitForFinished(5000);
    }
    std::sort(times.begin(), times.end());
    std::sort(rss.begin(), rss.end());
    std::printf("window viewable: median %.1f ms (min %.1f, max %.1f) over %d runs\n", times[times.size() / 2],
                times.front(), times.back(), runs);
    std::printf("peak RSS after 1 s: median %ld KiB\n", rss[rss.size() / 2]);
    return 0;
}
