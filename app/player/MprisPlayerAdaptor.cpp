/*
 * Translates between the hub's active session and the MPRIS player interface. Property reads and
 * commands look the session up afresh at each call, so nothing here goes stale when another
 * session comes to the front. Changes travel the other way: a hub signal selects property names,
 * and announce() reads their current values and sends them over the bus. The session works in
 * milliseconds and volumes of 0..100, the bus in microseconds and 0..1, and the conversions are
 * made here.
 */
#include "player/MprisPlayerAdaptor.h"

#include "media/MediaSession.h"
#include "player/MediaSessionHub.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMetaProperty>

namespace {
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
constexpr double kUsPerMs = 1000.0;
} // namespace

MprisPlayerAdaptor::MprisPlayerAdaptor(MediaSessionHub *hub, QObject *parent)
    : QDBusAbstractAdaptor(parent)
    , m_hub(hub)
{
    // These depend on the session or its playing state and are sent together, even where just one
    // of them has changed.
    const QStringList status{QStringLiteral("PlaybackStatus"), QStringLiteral("CanPlay"), QStringLiteral("CanPause"),
                             QStringLiteral("CanSeek"), QStringLiteral("CanControl")};
    connect(hub, &MediaSessionHub::playbackChanged, this, [this, status] { announce(status); });
    // CanSeek is derived from the duration, and the hub reports a new duration as a metadata
    // change.
    connect(hub, &MediaSessionHub::metadataChanged, this,
            [this] { announce({QStringLiteral("Metadata"), QStringLiteral("CanSeek")}); });
    connect(hub, &MediaSessionHub::volumeChanged, this, [this] { announce({QStringLiteral("Volume")}); });
    connect(hub, &MediaSessionHub::capabilitiesChanged, this,
            [this, status] { announce(status + QStringList{QStringLiteral("CanGoNext")}); });
    connect(hub, &MediaSessionHub::activeChanged, this, [this, status] {
        announce(status + QStringList{QStringLiteral("CanGoNext"), QStringLiteral("Metadata"), QStringLiteral("Volume"),
                                      QStringLiteral("Rate")});
    });
    // Position is in none of the announced lists; a jump is reported by this signal instead. 1500
    // ms goes out as 1500000.
    connect(hub, &MediaSessionHub::seeked, this, [this](double ms) { emit Seeked(qlonglong(ms * kUsPerMs)); });
}

MediaSession *MprisPlayerAdaptor::session() const
{
    return m_hub->active();
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    const MediaSession *s = session();
    // A session whose player is absent or not yet initialized counts as stopped, not paused.
    if (!s || s->isStopped() || !s->player() || !s->player()->isInitialized())
        return QStringLiteral("Stopped");
    return s->isPlaying() ? QStringLiteral("Playing") : QStringLiteral("Paused");
}

double MprisPlayerAdaptor::rate() const
{
    const MediaSession *s = session();
    return s && s->player() ? s->player()->rate() : 1.0;
}

QDBusObjectPath MprisPlayerAdaptor::trackPath(const QString &trackId)
{
    if (trackId.isEmpty())
        return QDBusObjectPath(QString::fromLatin1(kNoTrack));
    QString element;
    // isLetterOrNumber() also accepts letters outside ASCII, which an object path may not hold,
    // hence the second test. "ep-12" ends in "ep_12", and "第1集" in "_1_".
    for (const QChar c : trackId)
        element += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QLatin1Char('_');
    return QDBusObjectPath(QStringLiteral("/org/zurma/tv/track/") + element);
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    const MediaSession *s = session();
    // Without a session the map still carries a track id, the NoTrack path that an empty id
    // yields.
    if (!s)
        return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(trackPath({}))}};
    QVariantMap map{{QStringLiteral("mpris:trackid"), QVariant::fromValue(trackPath(s->trackId()))},
                    {QStringLiteral("xesam:title"), s->title()}};
    // An unknown length is left out rather than sent as 0; the art address below is treated the
    // same way.
    if (s->durationMs() > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(s->durationMs() * kUsPerMs));
    if (!s->artUrl().isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), s->artUrl());
    return map;
}

double MprisPlayerAdaptor::volume() const
{
    const MediaSession *s = session();
    return s ? s->volume() / 100.0 : 0.0;
}

void MprisPlayerAdaptor::setVolume(double volume)
{
    // 0.5 from the bus becomes 50 for the session.
    if (MediaSession *s = session())
        s->setVolume(volume * 100.0);
}

qlonglong MprisPlayerAdaptor::position() const
{
    const MediaSession *s = session();
    return s ? qlonglong(s->positionMs() * kUsPerMs) : 0;
}

bool MprisPlayerAdaptor::canGoNext() const
{
    const MediaSession *s = session();
    return s && s->canGoNext();
}

bool MprisPlayerAdaptor::canSeek() const
{
    const MediaSession *s = session();
    return s && s->durationMs() > 0;
}

void MprisPlayerAdaptor::Next()
{
    if (MediaSession *s = session())
        s->next();
}

void MprisPlayerAdaptor::Pause()
{
    if (MediaSession *s = session())
        s->pause();
}

void MprisPlayerAdaptor::PlayPause()
{
    if (MediaSession *s = session())
        s->playPause();
}

void MprisPlayerAdaptor::Stop()
{
    if (MediaSession *s = session())
        s->stop();
}

void MprisPlayerAdaptor::Play()
{
    if (MediaSession *s = session())
        s->play();
}

void MprisPlayerAdaptor::Seek(qlonglong offset)
{
    // The offset is relative and signed: -5000000 moves back by 5000 ms.
    if (MediaSession *s = session())
        s->seekBy(double(offset) / kUsPerMs);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath &trackId, qlonglong position)
{
    // Compared in milliseconds: in a track of 60000 ms, a request for 61000000 µs is 61000 ms and
    // is dropped, while exactly the end is accepted.
    MediaSession *s = session();
    // Stale requests name another track; positions past the end are ignored.
    if (!s || trackId != trackPath(s->trackId()) || position < 0 || double(position) / kUsPerMs > s->durationMs())
        return;
    s->seekTo(double(position) / kUsPerMs);
}

void MprisPlayerAdaptor::announce(const QStringList &names)
{
    // Off the bus there is nobody to tell. This also covers the hub's first activeChanged, which
    // is emitted before it publishes.
    const QString service = m_hub->serviceName();
    if (service.isEmpty())
        return;
    QVariantMap changed;
    for (const QString &name : names) {
        // Values are read through the meta-object, so the strings must match the Q_PROPERTY names
        // exactly; a name that is not found is skipped without notice.
        const int index = metaObject()->indexOfProperty(name.toLatin1().constData());
        if (index >= 0)
            changed.insert(name, metaObject()->property(index).read(this));
    }
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(MediaSessionHub::kObjectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The last argument lists properties invalidated without a value; it is empty because the
    // values are sent along. Qt does not emit this signal for adaptors by itself.
    signal << kPlayerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

#include "moc_MprisPlayerAdaptor.cpp"
