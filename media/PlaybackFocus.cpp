/*
 * Keeps the sessions in the order in which they were last in front and lets one play at a time. A
 * session that starts playing arrives in onPlayingChanged(), an explicit request in take(); both
 * move it to the front with setActive() and then pause the rest.
 */
#include "media/PlaybackFocus.h"

#include "media/MediaSession.h"

#include <QCoreApplication>

#include <algorithm>

PlaybackFocus *PlaybackFocus::instance()
{
    // Parented to the application object, which must therefore exist before the first call.
    static auto *focus = new PlaybackFocus(QCoreApplication::instance());
    return focus;
}

PlaybackFocus::PlaybackFocus(QObject *parent)
    : QObject(parent)
{
}

bool PlaybackFocus::contains(const MediaSession *session) const
{
    return std::any_of(m_sessions.cbegin(), m_sessions.cend(),
                       [session](const QPointer<MediaSession> &s) { return s == session; });
}

void PlaybackFocus::add(MediaSession *session)
{
    if (!session || contains(session))
        return;
    // A newcomer counts as least recently in front: adding B while A is active gives B, A.
    m_sessions.prepend(session);
    connect(session, &MediaSession::playingChanged, this, [this, session] { onPlayingChanged(session); });
    emit sessionsChanged();
    if (!m_active)
        setActive(session);
    // A session already playing sent its signal before the connection existed.
    if (session->isPlaying())
        onPlayingChanged(session);
}

void PlaybackFocus::remove(MediaSession *session)
{
    if (!contains(session))
        return;
    m_sessions.removeAll(session);
    // Entries of destroyed sessions go too, so that last() below is a live one: removing C from A,
    // B, C puts B in front.
    m_sessions.removeAll(nullptr);
    disconnect(session, nullptr, this, nullptr);
    if (m_active == session || !m_active)
        setActive(m_sessions.isEmpty() ? nullptr : m_sessions.last().data());
    emit sessionsChanged();
}

void PlaybackFocus::take(MediaSession *session)
{
    if (!session)
        return;
    add(session);
    setActive(session);
    pauseAllBut(session);
}

void PlaybackFocus::onPlayingChanged(MediaSession *session)
{
    // Stopping does not give up the front, and sessions paused by pauseAllBut() end here instead
    // of taking it.
    if (!session->isPlaying())
        return;
    setActive(session);
    pauseAllBut(session);
}

void PlaybackFocus::setActive(MediaSession *session)
{
    if (session) { // the front one goes last
        m_sessions.removeAll(session);
        m_sessions.append(session);
    }
    if (session == m_active)
        return;
    m_active = session;
    emit activeChanged();
}

void PlaybackFocus::pauseAllBut(const MediaSession *session)
{
    for (const QPointer<MediaSession> &other : std::as_const(m_sessions)) {
        if (other && other != session && other->isPlaying())
            other->pause();
    }
}

#include "moc_PlaybackFocus.cpp"
