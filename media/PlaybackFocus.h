#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class MediaSession;

// The media sessions of the process (the detail page's player, the host's
// player window) and the one in front: the last one that started playing or
// took the focus. One picture plays at a time: a session that comes to the
// front pauses the others. One per process, shared by App and the host.
class PlaybackFocus : public QObject
{
    Q_OBJECT

public:
    static PlaybackFocus *instance();

    // Offers `session`; the first one offered comes to the front.
    void add(MediaSession *session);
    // No longer offered (gone, or its window closed): the front passes to the
    // session that was there before, which is left as it is.
    void remove(MediaSession *session);
    // Brings `session` to the front, offering it when it was not, and pauses
    // the others.
    void take(MediaSession *session);

    MediaSession *active() const { return m_active; }
    bool isEmpty() const { return m_sessions.isEmpty(); }
    bool contains(const MediaSession *session) const;

signals:
    void sessionsChanged();
    void activeChanged();

private:
    explicit PlaybackFocus(QObject *parent = nullptr);

    void onPlayingChanged(MediaSession *session);
    void setActive(MediaSession *session);
    void pauseAllBut(const MediaSession *session);

    // Least recently in front first; the front one is last.
    QList<QPointer<MediaSession>> m_sessions;
    QPointer<MediaSession> m_active;
};
