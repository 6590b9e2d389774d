/*
 * Combines a one-episode switch with a parent's choice for one night. The night is kept as a date
 * and compared on each query, so it lapses by itself, without a timer and without changed().
 */
#include "RestAfterEpisode.h"

RestAfterEpisode::RestAfterEpisode(std::function<QDateTime()> now, QObject *parent)
    : QObject(parent)
    , m_now(std::move(now))
{
}

QDate RestAfterEpisode::nightOf(const QDateTime &moment) const
{
    // 02:00 on the 5th belongs to the night of the 4th; 06:00 on the 5th already belongs to the
    // 5th.
    return moment.time().hour() < kMorningHour ? moment.date().addDays(-1) : moment.date();
}

bool RestAfterEpisode::isSetForTonight() const
{
    return m_night.isValid() && m_night == nightOf(m_now());
}

void RestAfterEpisode::setForEpisode(bool on)
{
    if (on == m_forEpisode)
        return;
    m_forEpisode = on;
    emit changed();
}

void RestAfterEpisode::setForTonight(bool on)
{
    const QDate night = on ? nightOf(m_now()) : QDate();
    if (night == m_night)
        return;
    m_night = night;
    emit changed();
}

void RestAfterEpisode::episodeEnded()
{
    setForEpisode(false);
}

#include "moc_RestAfterEpisode.cpp"
