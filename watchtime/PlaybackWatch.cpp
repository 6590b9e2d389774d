/*
 * Forwards one player's state to the shared ParentalGuard, with this object as the source key, and
 * carries the guard's pause requests and changes back. Player signals and the blocked flag all end
 * in report(), which works out the state afresh, so their order does not matter.
 */
#include "PlaybackWatch.h"

#include "GuardWording.h"
#include "ParentalGuard.h"
#include "media/MpvPlayer.h"

PlaybackWatch::PlaybackWatch(QObject *parent)
    : QObject(parent)
{
    connect(&ParentalGuard::instance(), &ParentalGuard::pauseRequested, this, &PlaybackWatch::pausePlayer);
    connect(&ParentalGuard::instance(), &ParentalGuard::stateChanged, this, &PlaybackWatch::heldChanged);
    connect(&ParentalGuard::instance().restAfterEpisode(), &RestAfterEpisode::changed, this,
            &PlaybackWatch::restAfterEpisodeChanged);
}

PlaybackWatch::~PlaybackWatch()
{
    if (m_player)
        m_player->setPlayGate({});
    // The guard was handed `this` as a key, so it is told before the address goes stale.
    ParentalGuard::instance().forget(this);
}

void PlaybackWatch::setPlayer(MpvPlayer *player)
{
    if (player == m_player)
        return;
    if (m_player) {
        disconnect(m_player, nullptr, this, nullptr);
        m_player->setPlayGate({});
    }
    m_player = player;
    if (m_player) {
        // The gate captures nothing, so calling it never touches this object.
        m_player->setPlayGate([] { return ParentalGuard::instance().mayStartPlayback(); });
        connect(m_player, &MpvPlayer::playingChanged, this, &PlaybackWatch::report);
        connect(m_player, &MpvPlayer::bufferingChanged, this, &PlaybackWatch::report);
        // QPointer is cleared before destroyed() is emitted, so report() then sees no player and
        // sends "not playing".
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

bool PlaybackWatch::isHeld() const
{
    return ParentalGuard::instance().holdsPlayback();
}

QString PlaybackWatch::heldText() const
{
    return guardwording::heldLine(ParentalGuard::instance());
}

void PlaybackWatch::report()
{
    const bool playing = m_player && m_player->isPlaying();
    // A player that buffers or is blocked still goes out as playing, but not counting: playing and
    // buffering gives (true, false).
    const bool counting = playing && !m_player->isBuffering() && !m_blocked;
    ParentalGuard::instance().reportPlayback(this, playing, counting);
}

void PlaybackWatch::setItemField(QString WatchedItem::*field, const QString &value)
{
    if (m_item.*field == value)
        return;
    m_item.*field = value;
    // The guard gets the whole item after each field, so between two setters it can hold a new
    // programmeId with the old title.
    ParentalGuard::instance().setWatchedItem(this, m_item);
    emit itemChanged();
}

bool PlaybackWatch::restAfterEpisode() const
{
    return ParentalGuard::instance().restAfterEpisode().isOn();
}

void PlaybackWatch::setRestAfterEpisode(bool on)
{
    ParentalGuard::instance().restAfterEpisode().setForEpisode(on);
}

bool PlaybackWatch::restAfterEpisodeByParent() const
{
    return ParentalGuard::instance().restAfterEpisode().isSetForTonight();
}

void PlaybackWatch::pausePlayer()
{
    if (m_player && m_player->isPlaying())
        m_player->pause();
}

#include "moc_PlaybackWatch.cpp"
