#include "player/MediaSessionHub.h"

#include "player/MediaSession.h"
#include "player/MprisPlayerAdaptor.h"
#include "player/MprisRootAdaptor.h"
#include "player/ScreenServices.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

MediaSessionHub *MediaSessionHub::instance()
{
    static auto *hub = new MediaSessionHub(QCoreApplication::instance());
    return hub;
}

MediaSessionHub::MediaSessionHub(QObject *parent)
    : QObject(parent)
    , m_busObject(new QObject(this))
{
    new MprisRootAdaptor(m_busObject);
    new MprisPlayerAdaptor(this, m_busObject);
}

void MediaSessionHub::add(MediaSession *session)
{
    m_sessions.append(session);
    connect(session, &MediaSession::playingChanged, this, [this, session] { onPlayingChanged(session); });
    if (!m_active)
        setActive(session);
    publish();
}

void MediaSessionHub::remove(MediaSession *session)
{
    m_sessions.removeAll(session);
    m_sessions.removeAll(nullptr);
    disconnect(session, nullptr, this, nullptr);
    if (m_active == session)
        m_forwarded.clear();
    if (m_active == session || !m_active)
        setActive(m_sessions.isEmpty() ? nullptr : m_sessions.last().data());
    if (m_sessions.isEmpty())
        withdraw();
}

void MediaSessionHub::onPlayingChanged(MediaSession *session)
{
    if (session != m_active && session->isPlaying())
        setActive(session);
    else if (session == m_active)
        emit playbackChanged();
    updateKeepAwake();
}

void MediaSessionHub::setActive(MediaSession *session)
{
    if (session == m_active)
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_forwarded))
        disconnect(c);
    m_forwarded.clear();
    m_active = session;
    if (session) {
        m_forwarded = {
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
    updateKeepAwake();
}

void MediaSessionHub::updateKeepAwake()
{
    const bool awake = m_active && m_active->isPlaying();
    if (awake == m_keepAwake)
        return;
    m_keepAwake = awake;
    ScreenServices::instance()->setKeepAwake(awake);
}

void MediaSessionHub::publish()
{
    if (!m_serviceName.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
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
