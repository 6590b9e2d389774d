#pragma once

#include "media/MpvPlayer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Binds one player to the parental guard: reports when it really plays,
// pauses it when the guard holds playback, and keeps it from starting
// meanwhile, whoever asks it to play.
//   PlaybackWatch { player: mediaPlayer; blocked: controller.isPreviewOver }
class PlaybackWatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    // Held by something else (the free preview is over): does not count.
    Q_PROPERTY(bool blocked READ isBlocked WRITE setBlocked NOTIFY blockedChanged)
    // Parental controls hold playback, and why, as one line.
    Q_PROPERTY(bool held READ isHeld NOTIFY heldChanged)
    Q_PROPERTY(QString heldText READ heldText NOTIFY heldChanged)

public:
    explicit PlaybackWatch(QObject *parent = nullptr);
    ~PlaybackWatch() override;

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);
    bool isBlocked() const { return m_blocked; }
    void setBlocked(bool blocked);
    bool isHeld() const;
    QString heldText() const;

signals:
    void playerChanged();
    void blockedChanged();
    void heldChanged();

private:
    void report();
    void pausePlayer();

    QPointer<MpvPlayer> m_player;
    bool m_blocked = false;
};
