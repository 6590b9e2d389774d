/*
 * Counts down to the next episode and announces it through advance(). offer() decides whether one
 * follows and starts the timer, whose ticks end in playNow(). The running timer is itself the
 * active state, so cancel() and playNow() do nothing once it has stopped.
 */
#include "video/NextEpisodeCountdown.h"

#include "ParentalGuard.h"
#include "core/ClientSettings.h"

NextEpisodeCountdown::NextEpisodeCountdown(QObject *parent)
    : QObject(parent)
{
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &NextEpisodeCountdown::tick);
    connect(&ParentalGuard::instance(), &ParentalGuard::stateChanged, this, &NextEpisodeCountdown::onGuardChanged);
}

int NextEpisodeCountdown::nextIndex(const EpisodeEnd &end)
{
    if (end.previewHeld || end.restHeld || end.restAfter || end.finishedIndex < 0)
        return -1;
    // With 5 episodes, finishing index 3 gives 4; finishing index 4 gives 5, which is past the
    // end, so -1.
    const int next = end.finishedIndex + 1;
    return next < end.episodeCount ? next : -1;
}

bool NextEpisodeCountdown::offer(const EpisodeEnd &end, const QString &nextTitle)
{
    // Ends an earlier countdown first, so a refused offer leaves none running.
    cancel();
    // The family turned the next episode off in the settings.
    if (!ClientSettings::instance().autoplayNext())
        return false;
    m_nextIndex = nextIndex(end);
    if (m_nextIndex < 0)
        return false;
    m_nextTitle = nextTitle;
    setSecondsLeft(kSeconds);
    // Title and seconds are set before this, and the signal follows it, because listeners read all
    // three when activeChanged arrives.
    m_tick.start();
    emit activeChanged();
    return true;
}

void NextEpisodeCountdown::cancel()
{
    if (!m_tick.isActive())
        return;
    m_tick.stop();
    emit activeChanged();
}

void NextEpisodeCountdown::playNow()
{
    if (!m_tick.isActive())
        return;
    // Stops before announcing, so listeners of advance() already see the countdown as inactive.
    // cancel() leaves m_nextIndex untouched, so it is still valid below.
    cancel();
    emit advance(m_nextIndex);
}

void NextEpisodeCountdown::tick()
{
    // Starting from 5, the fifth tick reaches 0 and starts the episode.
    setSecondsLeft(m_secondsLeft - 1);
    if (m_secondsLeft <= 0)
        playNow();
}

void NextEpisodeCountdown::setSecondsLeft(int seconds)
{
    if (seconds == m_secondsLeft)
        return;
    m_secondsLeft = seconds;
    emit secondsLeftChanged();
}

void NextEpisodeCountdown::onGuardChanged()
{
    // Only cancels; when the guard lets go again, the countdown does not resume.
    if (ParentalGuard::instance().holdsPlayback())
        cancel();
}

#include "moc_NextEpisodeCountdown.cpp"
