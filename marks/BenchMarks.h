#pragma once
// Timing marks for the benchmark driver (tools/bench). Off unless the
// environment variable ZURMA_BENCH_MARKS is set; then each mark is one line
// on stderr: "zurma-mark <name> <CLOCK_MONOTONIC nanoseconds>".
#include <QtGlobal>

class QQuickWindow;

namespace benchmarks {

bool enabled();
qint64 monotonicNs();
void mark(const char *name, qint64 ns);
// Marks now, when marks are on (start-up timeline).
void markNow(const char *name);
// Marks the next frame swap of the window (the frame that shows what was
// just prepared). Safe from the render thread.
void markAtNextSwap(QQuickWindow *window, const char *name);
// Marks the start of every frame as "frame-begin" and its swap as "frame"
// (scroll frame times).
void markEveryFrame(QQuickWindow *window);

} // namespace benchmarks
