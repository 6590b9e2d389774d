#include "core/Throttle.h"

#include "support/WaitFor.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

// A value that moves every few milliseconds for 600 ms: the action runs at
// once, then at most once every 100 ms, and the last run shows the last value.
TEST(Throttle, RunsAtMostOnceAnIntervalAndShowsTheLastValue)
{
    int value = 0;
    int shown = -1;
    int runs = 0;
    Throttle throttle(100ms, [&] {
        shown = value;
        ++runs;
    });
    throttle.request();
    EXPECT_EQ(runs, 1) << "a first request runs at once";

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 600) {
        ++value;
        throttle.request();
        runEventsFor(5);
    }
    EXPECT_LE(runs, 7);
    EXPECT_GE(runs, 4);
    EXPECT_TRUE(waitFor([&] { return shown == value; }, 300)) << shown << " shown of " << value;

    // After a quiet interval a request runs at once again.
    runEventsFor(150);
    const int before = runs;
    throttle.request();
    EXPECT_EQ(runs, before + 1);
}
