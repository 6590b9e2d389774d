/*
 * Writes named monotonic timestamps to stderr, either at once or from a window's frame signals.
 * The window functions check enabled() when called and connect nothing if marks are off.
 */
#include "marks/BenchMarks.h"

#include <QQuickWindow>

#include <cstdio>
#include <ctime>
#include <memory>

namespace benchmarks {

bool enabled()
{
    static const bool on = qEnvironmentVariableIsSet("ZURMA_BENCH_MARKS");
    return on;
}

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Doesn't check enabled() itself; callers do.
void mark(const char *name, qint64 ns)
{
    std::fprintf(stderr, "zurma-mark %s %lld\n", name, static_cast<long long>(ns));
    std::fflush(stderr);
}

void markNow(const char *name)
{
    if (enabled())
        mark(name, monotonicNs());
}

void markAtNextSwap(QQuickWindow *window, const char *name)
{
    if (!enabled() || !window)
        return;
    // Shared so that the lambda can hold the connection it must later cut.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection, name] {
            // The time is taken before the disconnect and the output, so their cost stays out of
            // the mark.
            const qint64 ns = monotonicNs();
            if (!QObject::disconnect(*connection))
                return; // another swap got there first
            mark(name, ns);
        },
        Qt::DirectConnection);
}

void markEveryFrame(QQuickWindow *window)
{
    if (!enabled() || !window)
        return;
    QObject::connect(
        window, &QQuickWindow::beforeFrameBegin, window, [] { mark("frame-begin", monotonicNs()); },
        Qt::DirectConnection);
    // Direct connections run in the emitting thread, so no event queue delays the timestamp.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { mark("frame", monotonicNs()); },
        Qt::DirectConnection);
}

} // namespace benchmarks
