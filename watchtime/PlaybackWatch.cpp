#include "PlaybackWatch.h"

#include "ParentalGuard.h"
#include "media/MpvPlayer.h"

PlaybackWatch::PlaybackWatch(QObject *parent)
    : QObject(parent)
{
    connect(&ParentalGuard::instance(), &ParentalGuard::pauseRequested, this, &PlaybackWatch::pausePlayer);
}

PlaybackWatch::~PlaybackWatch()
{
    ParentalGuard::instance().forget(this);
}

void PlaybackWatch::setPlayer(MpvPlayer *player)
{
    if (player == m_player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        connect(m_player, &MpvPlayer::playingChanged, this, &PlaybackWatch::report);
        connect(m_player, &MpvPlayer::bufferingChanged, this, &PlaybackWatch::report);
        connect(m_player, &QObject::destroyed, this, &PlaybackWatch::report);
    }
    emit playerChanged();
    report();
}

void PlaybackWatch::setBlocked(bool blocked)
{
    if (blocked == m_blocked)
        return;
    m_blocked = blocked;
    emit blockedChanged();
    report();
}

void PlaybackWatch::report()
{
    const bool playing = m_player && m_player->isPlaying();
    const bool counting = playing && !m_player->isBuffering() && !m_blocked;
    ParentalGuard::instance().reportPlayback(this, playing, counting);
}

void PlaybackWatch::pausePlayer()
{
    if (m_player && m_player->isPlaying())
        m_player->pause();
}
