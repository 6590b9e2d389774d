/*
 * Runs a request at once or leaves it to one single-shot timer, measuring from the start of the
 * last run.
 */
#include "core/Throttle.h"

Throttle::Throttle(std::chrono::milliseconds interval, std::function<void()> action)
    : m_interval(interval)
    , m_action(std::move(action))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { run(); });
}

void Throttle::request()
{
    if (m_timer.isActive())
        return; // the pending run will see the latest value
    // No run yet counts as a full interval; 30 ms into 100 waits 70.
    const auto since = std::chrono::milliseconds(m_clock.isValid() ? m_clock.elapsed() : m_interval.count());
    if (since >= m_interval)
        run();
    else
        m_timer.start(m_interval - since);
}

void Throttle::run()
{
    m_clock.start();
    m_action();
}
