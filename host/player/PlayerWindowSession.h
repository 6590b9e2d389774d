#pragma once

#include <QObject>
#include <QPointer>

class MediaSession;
class PlayerViewState;
class QURODDesktopPlayerViewItem;

// The player window as the desktop's media keys see it: the programme and
// episode that play, the episode's cover, and "next". Made when the window
// first shows and offered while it shows; showing it brings it to the front,
// so the other players of the process (the detail page's) pause.
class PlayerWindowSession : public QObject
{
    Q_OBJECT

public:
    PlayerWindowSession(PlayerViewState *state, QURODDesktopPlayerViewItem *item, QObject *parent = nullptr);

    MediaSession *session() const { return m_session; }

    // The window shows: in front; the other players pause.
    void shown();
    // The window closed: no longer offered. The player in front before it
    // gets the keys back and stays as it is (paused).
    void hidden();

private:
    void describe();

    QPointer<QURODDesktopPlayerViewItem> m_item;
    MediaSession *m_session;
};
