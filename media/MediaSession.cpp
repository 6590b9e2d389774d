/*
 * Puts one player behind a stable set of controls and signals, with title, art and track id kept
 * beside it. Commands go down to the player, and the player's change signals are passed on.
 * PlaybackFocus knows the session from construction until withdraw() or destruction.
 */
#include "media/MediaSession.h"

#include "media/PlaybackFocus.h"

#include <algorithm>

MediaSession::MediaSession(QObject *parent)
    : QObject(parent)
{
    PlaybackFocus::instance()->add(this);
}

MediaSession::~MediaSession()
{
    PlaybackFocus::instance()->remove(this);
}

void MediaSession::takeFocus()
{
    PlaybackFocus::instance()->take(this);
}

void MediaSession::withdraw()
{
    PlaybackFocus::instance()->remove(this);
}

void MediaSession::setPlayer(MpvPlayer *player)
{
    if (player == m_player)
        return;
    // Without this the previous player would still drive this session's signals.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        // Playback starting by any route clears the stopped flag, not just play().
        connect(m_player, &MpvPlayer::playingChanged, this, [this] {
            if (isPlaying())
                setStopped(false);
            emit playingChanged();
        });
        connect(m_player, &MpvPlayer::volumeChanged, this, &MediaSession::volumeChanged);
        connect(m_player, &MpvPlayer::durationChanged, this, &MediaSession::durationChanged);
    }
    // A new player may differ in all of these, so listeners are told to read them again.
    emit playerChanged();
    emit playingChanged();
    emit volumeChanged();
    emit durationChanged();
}

void MediaSession::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit metadataChanged();
}

void MediaSession::setArtUrl(const QString &url)
{
    if (url == m_artUrl)
        return;
    m_artUrl = url;
    emit metadataChanged();
}

void MediaSession::setTrackId(const QString &id)
{
    if (id == m_trackId)
        return;
    m_trackId = id;
    emit metadataChanged();
}

void MediaSession::setCanGoNext(bool can)
{
    if (can == m_canGoNext)
        return;
    m_canGoNext = can;
    emit canGoNextChanged();
}

void MediaSession::setStopped(bool stopped)
{
    if (stopped == m_stopped)
        return;
    m_stopped = stopped;
    emit stoppedChanged();
}

void MediaSession::playPause()
{
    if (isPlaying())
        pause();
    else
        play();
}

void MediaSession::play()
{
    if (m_player)
        m_player->play();
}

void MediaSession::pause()
{
    if (m_player)
        m_player->pause();
}

// Pauses and rewinds instead of unloading, so play() can start again from the beginning.
void MediaSession::stop()
{
    if (!m_player)
        return;
    m_player->pause();
    m_player->seek(0);
    setStopped(true);
    emit seeked(0);
}

void MediaSession::next()
{
    if (m_canGoNext)
        emit nextRequested();
}

void MediaSession::seekBy(double deltaMs)
{
    seekTo(positionMs() + deltaMs);
}

void MediaSession::seekTo(double positionMs)
{
    if (!m_player || !m_player->isInitialized())
        return;
    double target = std::max(0.0, positionMs);
    // A duration of 0 or less sets no upper limit. At 3000 ms, seekBy(-5000) asks for -2000 and
    // lands on 0.
    if (durationMs() > 0)
        target = std::min(target, durationMs());
    m_player->seek(target);
    emit seeked(target);
}

void MediaSession::setVolume(double volume)
{
    if (!m_player)
        return;
    m_player->setVolume(std::clamp(volume, 0.0, 100.0));
}

void MediaSession::toggleMute()
{
    if (!m_player)
        return;
    // Muting is volume 0, so the old level is saved first. If none was saved, unmuting goes to
    // 100.
    if (volume() > 0) {
        m_volumeBeforeMute = volume();
        m_player->setVolume(0);
    } else {
        m_player->setVolume(m_volumeBeforeMute > 0 ? m_volumeBeforeMute : 100);
    }
}

#include "moc_MediaSession.cpp"
