/*
 * Joins a video's source and viewing terms to the player that shows it. Playback starts once both
 * the player is set and the QML component is complete, whichever comes last. The setters signal
 * real changes only, and video type, preview length and payment share termsChanged. Playback calls
 * without a player do nothing.
 */
#include "player/TarvoController.h"

#include "player/TarvoControllerProvider.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <cmath>

TarvoController::TarvoController(QObject *parent)
    : QObject(parent)
    , m_progressColors(new TarvoProgressColors(this))
{
}

void TarvoController::setVideoController(MpvPlayer *player)
{
    if (player == m_player)
        return;
    // Otherwise the former player would go on triggering playingChanged here.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player)
        connect(m_player, &MpvPlayer::playingChanged, this, &TarvoController::playingChanged);
    emit videoControllerChanged();
    // The new player may be in a different state from the old one, so bindings have to read
    // isPlaying() again.
    emit playingChanged();
    if (m_complete)
        start();
}

void TarvoController::setSource(const QString &source)
{
    // Nothing is opened here; initialize() reads the source when start() runs, so it should be set
    // by then.
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
}

void TarvoController::setVideoType(const QString &type)
{
    if (type == m_videoType)
        return;
    m_videoType = type;
    emit termsChanged();
}

QVariant TarvoController::freePreviewTimeVariant() const
{
    return m_freePreviewMs ? QVariant(*m_freePreviewMs / 1000.0) : QVariant();
}

void TarvoController::setFreePreviewTime(const QVariant &seconds)
{
    std::optional<double> ms;
    bool ok = false;
    const double value = seconds.toDouble(&ok);
    // Unset values and text that is no number become "none", which differs from a length of 0. 30
    // seconds is stored as 30000.
    if (seconds.isValid() && !seconds.isNull() && ok && std::isfinite(value))
        ms = value * 1000.0;
    // Two empty optionals compare equal and NaN was filtered out above, so repeating a value emits
    // nothing.
    if (ms == m_freePreviewMs)
        return;
    m_freePreviewMs = ms;
    emit termsChanged();
}

void TarvoController::setPayRequired(bool required)
{
    if (required == m_payRequired)
        return;
    m_payRequired = required;
    emit termsChanged();
}

void TarvoController::setFullScreen(bool fullScreen)
{
    if (fullScreen == m_isFullScreen)
        return;
    m_isFullScreen = fullScreen;
    emit isFullScreenChanged();
}

bool TarvoController::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

void TarvoController::play()
{
    if (m_player)
        m_player->play();
}

void TarvoController::pause()
{
    if (m_player)
        m_player->pause();
}

void TarvoController::seekTo(double positionMs)
{
    if (m_player)
        m_player->seek(positionMs);
}

void TarvoController::initialize()
{
    if (m_player && !m_source.isEmpty())
        m_player->open(m_source); // opening starts playback
}

TarvoController *TarvoController::of(const QQuickItem *item)
{
    // The search begins at the item itself, and the nearest provider wins, whatever controller it
    // holds.
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (const auto *provider = qobject_cast<const TarvoControllerProvider *>(up))
            return provider->controller();
    }
    return nullptr;
}

void TarvoController::componentComplete()
{
    // QML calls this after the initial property values are assigned, so the source is known before
    // anything is opened.
    m_complete = true;
    start();
}

// mpv does not loop unless asked to, so there is nothing to switch off.
void TarvoController::start()
{
    if (!m_player)
        return;
    // An initialized player plays on as it is; opening the source again would load it anew.
    if (m_player->isInitialized())
        play();
    else
        initialize();
}

#include "moc_TarvoController.cpp"
#include "moc_TarvoControllerProvider.cpp"
#include "moc_TarvoProgressColors.cpp"
#include "moc_PlayerNotifier.cpp"
