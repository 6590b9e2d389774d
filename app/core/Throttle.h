#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <functional>

// Runs an action at most once an interval. A request inside the interval
// runs it once when the interval ends, so the last value always shows.
class Throttle
{
public:
    Throttle(std::chrono::milliseconds interval, std::function<void()> action);
    Throttle(const Throttle &) = delete;
    Throttle &operator=(const Throttle &) = delete;

    void request();

private:
    void run();

    std::chrono::milliseconds m_interval;
    std::function<void()> m_action;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
