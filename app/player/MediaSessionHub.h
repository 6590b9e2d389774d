#pragma once

#include <QList>
#include <QObject>
#include <QString>

class MediaSession;

// The desktop's side of the media sessions: the MPRIS 2 object follows the
// session in front (PlaybackFocus), whichever player of the process it is.
// While any session is offered the object is on the session bus; while the
// one in front plays the screen stays awake. Without a session bus both are
// silently off.
class MediaSessionHub : public QObject
{
    Q_OBJECT

public:
    static constexpr char kObjectPath[] = "/org/mpris/MediaPlayer2";
    static constexpr char kServiceName[] = "org.mpris.MediaPlayer2.zurmatv";

    // Made at start, before the first player.
    static MediaSessionHub *instance();

    MediaSession *active() const;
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

    void follow();
    void onSessionsChanged();
    void updateKeepAwake();
    void publish();
    void withdraw();

    QList<QMetaObject::Connection> m_forwarded;
    QObject *m_busObject;
    QString m_serviceName;
    bool m_keepAwake = false;
};
