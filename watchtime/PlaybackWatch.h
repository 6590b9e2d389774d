#pragma once

#include "media/MpvPlayer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Binds one player to the parental guard: reports when it really plays and
// pauses it when the guard holds playback.
//   PlaybackWatch { player: mediaPlayer; blocked: controller.isPreviewOver }
class PlaybackWatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    // Held by something else (the free preview is over): does not count.
    Q_PROPERTY(bool blocked READ isBlocked WRITE setBlocked NOTIFY blockedChanged)

public:
    explicit PlaybackWatch(QObject *parent = nullptr);
    ~PlaybackWatch() override;

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);
    bool isBlocked() const { return m_blocked; }
    void setBlocked(bool blocked);

signals:
    void playerChanged();
    void blockedChanged();

private:
    void report();
    void pausePlayer();

    QPointer<MpvPlayer> m_player;
    bool m_blocked = false;
};
