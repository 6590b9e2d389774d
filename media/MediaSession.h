#pragma once

#include "media/MpvPlayer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One player as the desktop sees it: what plays (title, cover, length) and
// the actions media keys, panels and the keyboard ask for. Every player view
// holds one, offered from its creation; PlaybackFocus keeps the one in front
// and the desktop's media keys act on it.
class MediaSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    // Programme title and episode, as one line.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY metadataChanged)
    Q_PROPERTY(QString artUrl READ artUrl WRITE setArtUrl NOTIFY metadataChanged)
    // The episode's own id; names the track on the bus.
    Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY metadataChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext WRITE setCanGoNext NOTIFY canGoNextChanged)
    Q_PROPERTY(bool stopped READ isStopped NOTIFY stoppedChanged)

public:
    explicit MediaSession(QObject *parent = nullptr);
    ~MediaSession() override;

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString artUrl() const { return m_artUrl; }
    void setArtUrl(const QString &url);
    QString trackId() const { return m_trackId; }
    void setTrackId(const QString &id);
    bool canGoNext() const { return m_canGoNext; }
    void setCanGoNext(bool can);
    bool isStopped() const { return m_stopped; }

    bool isPlaying() const { return m_player && m_player->isPlaying(); }
    double positionMs() const { return m_player ? m_player->position() : 0; }
    double durationMs() const { return m_player ? m_player->duration() : 0; }
    // 0 to 100.
    double volume() const { return m_player ? m_player->volume() : 0; }

    // Comes to the front (offered again if it was withdrawn): the other
    // players pause.
    Q_INVOKABLE void takeFocus();
    // No longer offered, until it takes the focus again.
    Q_INVOKABLE void withdraw();

    Q_INVOKABLE void playPause();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    // Pauses at the start.
    Q_INVOKABLE void stop();
    // Asks the view for the next episode.
    Q_INVOKABLE void next();
    Q_INVOKABLE void seekBy(double deltaMs);
    Q_INVOKABLE void seekTo(double positionMs);
    Q_INVOKABLE void setVolume(double volume);
    Q_INVOKABLE void changeVolume(double delta) { setVolume(volume() + delta); }
    // Mutes, or brings back the volume from before muting.
    Q_INVOKABLE void toggleMute();

signals:
    void playerChanged();
    void metadataChanged();
    void canGoNextChanged();
    void stoppedChanged();
    void playingChanged();
    void volumeChanged();
    void durationChanged();
    void nextRequested();
    // A jump the user asked for; the position in milliseconds.
    void seeked(double positionMs);

private:
    void setStopped(bool stopped);

    QPointer<MpvPlayer> m_player;
    QString m_title;
    QString m_artUrl;
    QString m_trackId;
    bool m_canGoNext = false;
    bool m_stopped = false;
    double m_volumeBeforeMute = 100;
};
