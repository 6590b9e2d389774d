/*
 * Counts down from kSeconds, one per tick, and signals each step.
 */
#include "video/ResendCountdown.h"

ResendCountdown::ResendCountdown(QObject *parent, std::chrono::milliseconds tick)
    : QObject(parent)
{
    m_timer.setInterval(tick);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // At 1, the tick stops the timer before signalling, so listeners read 0.
        if (--m_remaining <= 0)
            stop();
        emit changed();
    });
}

void ResendCountdown::start()
{
    m_remaining = kSeconds;
    m_timer.start();
    emit changed();
}

void ResendCountdown::stop()
{
    m_timer.stop();
    m_remaining = 0;
}

#include "moc_ResendCountdown.cpp"
