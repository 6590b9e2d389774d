#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>

// The one wait of the tests: runs the event loop until `done` holds or the
// time is up, and returns done(). The default suits a request to a local
// server; pass a timeout for anything slower or for a short negative check.
inline constexpr std::chrono::milliseconds kWaitTimeout{5000};

template <typename Pred>
bool waitFor(Pred done, std::chrono::milliseconds timeout = kWaitTimeout)
{
    QDeadlineTimer deadline(timeout);
    // The loop sleeps until an event comes; the tick wakes it to look again.
    // (Without the wait it would spin a core that the client, its renderer
    // and the local service need.)
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(5);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

template <typename Pred>
bool waitFor(Pred done, int timeoutMs)
{
    return waitFor(std::move(done), std::chrono::milliseconds(timeoutMs));
}

// Runs the event loop for `time`: for checks that something does NOT happen
// (a request that must not be sent, a late answer that must be dropped).
inline void runEventsFor(std::chrono::milliseconds time)
{
    waitFor([] { return false; }, time);
}

inline void runEventsFor(int timeMs)
{
    runEventsFor(std::chrono::milliseconds(timeMs));
}

// Waits for `actual` to equal `expected`, then asserts it (GoogleTest).
#define WAIT_EQ(actual, expected)                                                                                      \
    do {                                                                                                               \
        waitFor([&] { return (actual) == (expected); });                                                               \
        ASSERT_EQ(actual, expected);                                                                                   \
    } while (0)
