#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class MediaSession;

// The media sessions of the process and the one the desktop controls: the
// last one that started playing. While any session exists the MPRIS 2
// object is on the session bus; while the controlled one plays the screen
// stays awake. Without a session bus both are silently off.
class MediaSessionHub : public QObject
{
    Q_OBJECT

public:
    static constexpr char kObjectPath[] = "/org/mpris/MediaPlayer2";
    static constexpr char kServiceName[] = "org.mpris.MediaPlayer2.zurmatv";

    static MediaSessionHub *instance();

    void add(MediaSession *session);
    void remove(MediaSession *session);
    MediaSession *active() const { return m_active; }
    // The bus name the object is offered under; empty when off the bus.
    QString serviceName() const { return m_serviceName; }

signals:
    void activeChanged();
    // Forwarded from the active session.
    void playbackChanged();
    void metadataChanged();
    void volumeChanged();
    void capabilitiesChanged();
    void seeked(double positionMs);

private:
    explicit MediaSessionHub(QObject *parent = nullptr);

    void setActive(MediaSession *session);
    void onPlayingChanged(MediaSession *session);
    void updateKeepAwake();
    void publish();
    void withdraw();

    QList<QPointer<MediaSession>> m_sessions;
    QPointer<MediaSession> m_active;
    QList<QMetaObject::Connection> m_forwarded;
    QObject *m_busObject;
    QString m_serviceName;
    bool m_keepAwake = false;
};
