/*
 * Ties the session in front to the desktop. PlaybackFocus reports two things: a change of the
 * active session moves the signal forwarding over to it, and a change in the set of sessions puts
 * the bus object up or takes it down. The D-Bus adaptors listen to the hub and not to a session,
 * so they need no rewiring when the front session changes.
 */
#include "player/MediaSessionHub.h"

#include "media/MediaSession.h"
#include "media/PlaybackFocus.h"
#include "player/MprisPlayerAdaptor.h"
#include "player/MprisRootAdaptor.h"
#include "player/ScreenServices.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

MediaSessionHub *MediaSessionHub::instance()
{
    // The application object becomes the parent, so it must exist before the first call; the hub
    // is destroyed with it and must not be used afterwards.
    static auto *hub = new MediaSessionHub(QCoreApplication::instance());
    return hub;
}

MediaSessionHub::MediaSessionHub(QObject *parent)
    : QObject(parent)
    , m_busObject(new QObject(this))
{
    // The adaptors attach to m_busObject as children, which is how ExportAdaptors finds them in
    // publish(). They are made before follow() so that the player adaptor is already connected.
    new MprisRootAdaptor(m_busObject);
    new MprisPlayerAdaptor(this, m_busObject);
    PlaybackFocus *focus = PlaybackFocus::instance();
    connect(focus, &PlaybackFocus::activeChanged, this, &MediaSessionHub::follow);
    connect(focus, &PlaybackFocus::sessionsChanged, this, &MediaSessionHub::onSessionsChanged);
    // The signals report later changes only, so the present state is taken over by hand.
    follow();
    onSessionsChanged();
}

MediaSession *MediaSessionHub::active() const
{
    return PlaybackFocus::instance()->active();
}

void MediaSessionHub::onSessionsChanged()
{
    if (PlaybackFocus::instance()->isEmpty())
        withdraw();
    else
        publish();
}

void MediaSessionHub::follow()
{
    MediaSession *session = active();
    // Cutting by handle needs no pointer to the previous session, and without it that session
    // would still be forwarded as if it were in front.
    for (const QMetaObject::Connection &c : std::as_const(m_forwarded))
        disconnect(c);
    m_forwarded.clear();
    if (session) {
        m_forwarded = {
            connect(session, &MediaSession::playingChanged, this, &MediaSessionHub::playbackChanged),
            connect(session, &MediaSession::playingChanged, this, &MediaSessionHub::updateKeepAwake),
            connect(session, &MediaSession::stoppedChanged, this, &MediaSessionHub::playbackChanged),
            connect(session, &MediaSession::metadataChanged, this, &MediaSessionHub::metadataChanged),
            connect(session, &MediaSession::durationChanged, this, &MediaSessionHub::metadataChanged),
            connect(session, &MediaSession::volumeChanged, this, &MediaSessionHub::volumeChanged),
            connect(session, &MediaSession::canGoNextChanged, this, &MediaSessionHub::capabilitiesChanged),
            connect(session, &MediaSession::playerChanged, this, &MediaSessionHub::capabilitiesChanged),
            connect(session, &MediaSession::seeked, this, &MediaSessionHub::seeked),
        };
    }
    emit activeChanged();
    // The new session may differ from the old one in whether it plays, and no playingChanged
    // announces that.
    updateKeepAwake();
}

void MediaSessionHub::updateKeepAwake()
{
    const MediaSession *session = active();
    const bool awake = session && session->isPlaying();
    // Passes on changes only: switching between two playing sessions makes no call.
    if (awake == m_keepAwake)
        return;
    m_keepAwake = awake;
    ScreenServices::instance()->setKeepAwake(awake);
}

void MediaSessionHub::publish()
{
    // A non-empty name means that both object and name are registered, so further sessions change
    // nothing.
    if (!m_serviceName.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The object goes up before the name, so a client that sees the name appear can already read
    // the object.
    if (!bus.registerObject(QString::fromLatin1(kObjectPath), m_busObject, QDBusConnection::ExportAdaptors))
        return;
    // A second client on the same desktop takes a name of its own.
    const QString plain = QString::fromLatin1(kServiceName);
    const QString own = plain + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid());
    for (const QString &name : {plain, own}) {
        if (bus.registerService(name)) {
            m_serviceName = name;
            return;
        }
    }
    // Neither name was granted. Taking the object down restores the unpublished state, and the
    // empty m_serviceName lets the next session change try again.
    bus.unregisterObject(QString::fromLatin1(kObjectPath));
}

void MediaSessionHub::withdraw()
{
    if (m_serviceName.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(m_serviceName);
    bus.unregisterObject(QString::fromLatin1(kObjectPath));
    m_serviceName.clear();
}

#include "moc_MediaSessionHub.cpp"
