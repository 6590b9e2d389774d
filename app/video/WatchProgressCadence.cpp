/*
 * Turns playback state changes into recordDue() signals, with a repeating timer supplying the
 * periodic ones. Each signal goes through record(), which restarts the timer while m_playing is
 * set.
 */
#include "video/WatchProgressCadence.h"

WatchProgressCadence::WatchProgressCadence(QObject *parent)
    : QObject(parent)
{
    m_period.setInterval(kPeriodMs);
    connect(&m_period, &QTimer::timeout, this, [this] { record(Moment::Periodic); });
}

void WatchProgressCadence::playbackChanged(bool playing, bool loaded)
{
    if (m_closed || playing == m_playing)
        return;
    m_playing = playing;
    if (playing) {
        m_period.start();
        return;
    }
    m_period.stop();
    if (loaded)
        record(Moment::Pause);
}

void WatchProgressCadence::ended()
{
    if (m_closed)
        return;
    // Cleared before record(), which would otherwise restart the timer. A following
    // playbackChanged(false) then counts as no change and adds no pause record.
    m_playing = false;
    m_period.stop();
    record(Moment::End);
}

void WatchProgressCadence::closed()
{
    if (m_closed)
        return;
    record(Moment::Close);
    m_closed = true;
    // Must come after record(), which starts the timer again if playback was still running.
    m_period.stop();
}

void WatchProgressCadence::record(Moment moment)
{
    if (m_playing)
        m_period.start(); // the next periodic record is a full period away
    emit recordDue(moment);
}

#include "moc_WatchProgressCadence.cpp"
