/*
 * Sits between the player and the on-screen controls: player signals come in, and values for
 * display and decisions about hints go out. Attaching a controller subscribes to its current
 * player; a new player or controller first tears down the old subscriptions and timers. Each
 * player signal leads to one update that recomputes buffering, preview and purchase hints, pauses
 * the video if a hint covers it, publishes values and reports completion. User actions go to the
 * controller or player, and mostly also restart the timer that hides the controls.
 */
#include "player/MaterialControlsState.h"

#include "core/Config.h"
#include "network/QUROUserInfoViewModel.h"
#include "player/PlayerFormat.h"
#include "shell/QUROMethodChannel.h"
#include "shell/VipBuyFlow.h"

#include <algorithm>

namespace {
const QString kSignIn = QStringLiteral("mine/tologin");
constexpr double kMinimumDurationMs = 0.001; // one microsecond

// Keeps a ratio within the bar: -0.1 gives 0 and 1.2 gives 1.
double clampRatio(double ratio)
{
    return std::clamp(ratio, 0.0, 1.0);
}
} // namespace

// The position values form a set of their own: updateState() publishes m_values directly but asks
// m_progressThrottle for progress.
MaterialControlsState::MaterialControlsState(QObject *parent)
    : QObject(parent)
    , m_values(this, {"duration", "durationText", "playing", "finished", "volume", "initialized", "errorText"})
    , m_progressValues(this, {"position", "positionText", "playedRatio"})
{
    // No interval is set here because startHideTimer() passes one at each start, taken from the
    // controller.
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] { setHideStuff(true); });
    m_initTimer.setSingleShot(true);
    m_initTimer.setInterval(kShowAfterInitMs);
    connect(&m_initTimer, &QTimer::timeout, this, [this] { setHideStuff(false); });
    m_expandTimer.setSingleShot(true);
    m_expandTimer.setInterval(kExpandRestartMs);
    connect(&m_expandTimer, &QTimer::timeout, this, &MaterialControlsState::cancelAndRestartTimer);
    m_resumeTimer.setSingleShot(true);
    m_resumeTimer.setInterval(kResumeAfterVipMs);
    connect(&m_resumeTimer, &QTimer::timeout, this, [this] {
        if (m_controller)
            m_controller->play();
    });
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this,
            &MaterialControlsState::onSession);
}

MaterialControlsState::~MaterialControlsState()
{
    dispose();
}

void MaterialControlsState::setController(TarvoController *controller)
{
    if (controller == m_controller)
        return;
    // Runs while m_controller is still the old one, so its player's signals and pending timers are
    // gone before the new one is attached.
    dispose();
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller) {
        // This connection is kept out of m_subscriptions so that it survives dispose() when the
        // player is replaced. The blanket disconnect above removes it when the controller changes.
        connect(m_controller, &TarvoController::videoControllerChanged, this, [this] {
            dispose();
            initialize();
        });
        initialize();
    }
    emit controllerChanged();
}

void MaterialControlsState::setNotifier(PlayerNotifier *notifier)
{
    if (notifier == m_notifier)
        return;
    m_notifier = notifier;
    emit notifierChanged();
}

MpvPlayer *MaterialControlsState::player() const
{
    return m_player;
}

// Expects dispose() to have run if anything was attached before; otherwise the old connections
// would remain beside the new ones and each signal would update twice.
void MaterialControlsState::initialize()
{
    // Preview flags belong to one video, so a hidden banner or an open hint does not carry over to
    // the next.
    setPreview({});
    m_player = m_controller ? m_controller->videoController() : nullptr;
    if (m_controller)
        m_subscriptions << connect(m_controller, &TarvoController::termsChanged, this, &MaterialControlsState::updateState);
    if (m_player) {
        const auto update = &MaterialControlsState::updateState;
        m_subscriptions << connect(m_player, &MpvPlayer::positionChanged, this, update)
                        << connect(m_player, &MpvPlayer::durationChanged, this, update)
                        << connect(m_player, &MpvPlayer::playingChanged, this, update)
                        << connect(m_player, &MpvPlayer::completedChanged, this, update)
                        << connect(m_player, &MpvPlayer::volumeChanged, this, update)
                        << connect(m_player, &MpvPlayer::bufferingChanged, this, update)
                        << connect(m_player, &MpvPlayer::bufferedRangesChanged, this, update)
                        << connect(m_player, &MpvPlayer::initializedChanged, this, update)
                        << connect(m_player, &MpvPlayer::errorTextChanged, this, update);
    }
    // The player may already have a duration or be playing, and its earlier signals were missed,
    // so the state is read once by hand.
    updateState();
    startHideTimer();
    m_initTimer.start();
}

// Stopping the timers matters as much as disconnecting: a resume timer left running would start
// whichever controller is attached next. It may be called repeatedly.
void MaterialControlsState::dispose()
{
    for (const auto &connection : std::as_const(m_subscriptions))
        disconnect(connection);
    m_subscriptions.clear();
    m_hideTimer.stop();
    m_initTimer.stop();
    m_expandTimer.stop();
    m_resumeTimer.stop();
    m_player = nullptr;
}

double MaterialControlsState::duration() const
{
    return m_player ? m_player->duration() : 0;
}

// After the end the player no longer reports a position: it stands at the end.
double MaterialControlsState::position() const
{
    if (!m_player)
        return 0;
    return m_player->isCompleted() && m_player->duration() > 0 ? m_player->duration() : m_player->position();
}

QString MaterialControlsState::positionText() const
{
    return playerformat::formatDuration(position());
}

QString MaterialControlsState::durationText() const
{
    return playerformat::formatDuration(duration());
}

double MaterialControlsState::playedRatio() const
{
    // An unknown duration is 0, and this avoids dividing by it.
    return duration() > 0 ? clampRatio(position() / duration()) : 0;
}

QList<BufferedRangeRecord> MaterialControlsState::bufferedRanges() const
{
    QList<BufferedRangeRecord> ratios;
    if (!m_player || duration() <= 0)
        return ratios;
    // Ranges are in milliseconds like the duration: 30000 to 60000 of 120000 becomes 0.25 to 0.5.
    for (const MpvPlayer::Range &range : m_player->bufferedRanges())
        ratios.append({clampRatio(range.startMs / duration()), clampRatio(range.endMs / duration())});
    return ratios;
}

void MaterialControlsState::publishProgress()
{
    m_progressValues.publish();
    m_bufferedRatios.setRecords(bufferedRanges());
}

bool MaterialControlsState::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

bool MaterialControlsState::isFinished() const
{
    // Without the minimum, a video not yet opened would count as finished, because position 0 is
    // at or past duration 0.
    return duration() >= kMinimumDurationMs && position() >= duration();
}

double MaterialControlsState::volume() const
{
    // The player counts in percent and the controls in fractions: 80 becomes 0.8.
    return m_player ? m_player->volume() / 100.0 : 0;
}

bool MaterialControlsState::isInitialized() const
{
    return m_player && m_player->isInitialized();
}

QString MaterialControlsState::errorText() const
{
    return m_player ? m_player->errorText() : QString();
}

QString MaterialControlsState::bannerText() const
{
    return previewrules::bannerText(m_controller ? m_controller->freePreviewMs() : std::nullopt,
                                    m_preview.previewBannerTextHidden);
}

QString MaterialControlsState::openVipHintText() const
{
    return previewrules::openVipHintText(m_controller ? m_controller->freePreviewMs() : std::nullopt);
}

bool MaterialControlsState::signedIn() const
{
    return QUROUserInfoViewModel::shareInstance()->signedIn();
}

// The order matters: the hint flags are computed before applyHints() acts on them, and values are
// published after it so that they reflect a pause it caused.
void MaterialControlsState::updateState()
{
    // Playing at position 0 means that nothing has advanced yet, so it is shown as buffering even
    // if the player does not say so.
    setDisplayBuffering((isPlaying() && position() == 0) || (m_player && m_player->isBuffering()));
    if (m_controller) {
        setPreview(previewrules::apply(m_preview, {m_controller->videoType(),
                                                   QUROUserInfoViewModel::shareInstance()->isVip(), position(),
                                                   m_controller->freePreviewMs()}));
        setShowPayHint(previewrules::showPayHint(m_controller->videoType(), m_controller->payRequired()));
    }
    applyHints();
    m_values.publish();
    m_progressThrottle.request();

    if (isFinished()) {
        // Many updates can arrive at the end, and the flag lets one of them report it. Seeking
        // back from 60000 to 0 in a video of 60000 ms arms it again.
        if (!m_completionNotified && m_controller) {
            m_completionNotified = true;
            emit m_controller->playComplete();
        }
    } else if (duration() >= kMinimumDurationMs) {
        m_completionNotified = false;
    }
}

// A hint drawn over a playing video stops it: the open-VIP hint at the end
// of the free preview, the buy hint at the start.
void MaterialControlsState::applyHints()
{
    // Acting only on a playing video keeps a paused one from being sought again at each update. If
    // play is pressed while the hint still stands, the next update stops it again.
    if (!m_controller || !isPlaying())
        return;
    if (m_preview.showOpenVipHint) {
        m_controller->pause();
        const auto free = m_controller->freePreviewMs();
        // Goes back to exactly where the free part ends, so a late update leaves no extra footage
        // behind the hint. Without a free part the video is just paused.
        if (previewrules::hasFreePreview(free))
            m_controller->seekTo(*free);
    } else if (m_showPayHint) {
        m_controller->pause();
        m_controller->seekTo(0);
    }
}

void MaterialControlsState::onSession()
{
    emit sessionChanged();
    // The video is paused behind the hint, so no position signal can be counted on to clear it; it
    // is cleared here and playback resumes after a delay.
    if (QUROUserInfoViewModel::shareInstance()->isVip() && m_preview.showOpenVipHint) {
        PreviewFlags flags = m_preview;
        flags.showOpenVipHint = false;
        setPreview(flags);
        m_resumeTimer.start();
    }
}

void MaterialControlsState::startHideTimer()
{
    m_hideTimer.start(m_controller ? m_controller->hideControlsDelay() : 3000);
}

// The common answer to activity: the controls appear and the full delay before hiding begins
// again.
void MaterialControlsState::cancelAndRestartTimer()
{
    m_hideTimer.stop();
    startHideTimer();
    setHideStuff(false);
    setDisplayTapped(true);
}

void MaterialControlsState::controlsTapped()
{
    cancelAndRestartTimer();
}

void MaterialControlsState::pointerMoved()
{
    // Mere pointer movement does not bring the controls up over a hint; a tap through
    // controlsTapped() still does.
    if (!m_preview.showOpenVipHint && !m_showPayHint)
        cancelAndRestartTimer();
}

void MaterialControlsState::centreTapped()
{
    if (!isPlaying()) {
        playPause();
        // Must follow playPause(), which shows the controls when it starts playback and would
        // otherwise undo this.
        setHideStuff(true);
    } else if (m_displayTapped) {
        setHideStuff(true);
    } else {
        cancelAndRestartTimer();
    }
}

void MaterialControlsState::playPause()
{
    if (!m_controller)
        return;
    const bool finished = isFinished();
    if (isPlaying()) {
        setHideStuff(false);
        // Stopped so that the controls stay visible for as long as the video is paused.
        m_hideTimer.stop();
        m_controller->pause();
        return;
    }
    cancelAndRestartTimer();
    if (isInitialized()) {
        // A finished video stands at its end, so it has to go back to the start before play() can
        // show anything.
        if (finished)
            m_controller->seekTo(0);
        m_controller->play();
    } else {
        m_controller->initialize(); // opening plays
    }
}

void MaterialControlsState::speedSheetOpened()
{
    // Keeps the controls from vanishing beneath the open sheet; speedSheetClosed() starts the
    // timer again if the video plays.
    m_hideTimer.stop();
}

void MaterialControlsState::speedSheetClosed(const QVariant &chosen)
{
    bool ok = false;
    // ok becomes true only if the value converts to a number, and without that the player's rate
    // is not touched.
    const double speed = chosen.isValid() && !chosen.isNull() ? chosen.toDouble(&ok) : 0;
    const QString label = !ok || speed == 1.0 ? QStringLiteral("倍数") : playerformat::formatSpeed(speed) + QLatin1Char('x');
    if (label != m_speedLabel) {
        m_speedLabel = label;
        emit speedLabelChanged();
    }
    if (ok && m_player)
        m_player->setRate(speed);
    if (isPlaying())
        startHideTimer();
}

void MaterialControlsState::toggleMute()
{
    cancelAndRestartTimer();
    if (!m_player)
        return;
    const double current = volume();
    if (current != 0) {
        // Saved as a fraction and multiplied by 100 on the way back: 0.8 is restored as 80. If
        // nothing was saved, kDefaultUnmuteVolume is used.
        m_lastVolume = current;
        m_player->setVolume(0);
    } else {
        m_player->setVolume(m_lastVolume.value_or(kDefaultUnmuteVolume) * 100.0);
    }
}

void MaterialControlsState::expandCollapse()
{
    // Hidden during the change of layout; m_expandTimer brings the controls back through
    // cancelAndRestartTimer().
    setHideStuff(true);
    if (m_controller)
        m_controller->toggleFullScreen();
    m_expandTimer.start();
}

void MaterialControlsState::backTapped()
{
    if (m_controller && m_controller->isFullScreen())
        m_controller->exitFullScreen();
    else
        emit backRequested();
}

void MaterialControlsState::progressTapped(double ratio)
{
    // Before initialisation the duration cannot be relied on, so the tap is ignored. A ratio of
    // 0.25 in 120000 ms seeks to 30000.
    if (isInitialized() && m_controller)
        m_controller->seekTo(clampRatio(ratio) * duration());
}

void MaterialControlsState::dragStarted()
{
    if (!isInitialized() || !m_controller)
        return;
    // Noted before the pause below, after which isPlaying() could no longer tell whether to
    // resume.
    m_wasPlayingBeforeDrag = isPlaying();
    if (m_wasPlayingBeforeDrag)
        m_controller->pause();
    setDragging(true);
    m_hideTimer.stop();
}

void MaterialControlsState::dragUpdated(double ratio)
{
    progressTapped(ratio);
}

void MaterialControlsState::dragEnded()
{
    // dragStarted() may have refused the drag, and then m_wasPlayingBeforeDrag is left from an
    // earlier one and must not start playback.
    if (!m_dragging)
        return;
    if (m_wasPlayingBeforeDrag && m_controller)
        m_controller->play();
    setDragging(false);
    startHideTimer();
}

void MaterialControlsState::openVip()
{
    // Buying needs an account, so a signed-out user is sent to sign in first.
    if (signedIn())
        VipBuyFlow::instance()->openVip();
    else
        jump(kSignIn);
}

void MaterialControlsState::signIn()
{
    jump(kSignIn);
}

void MaterialControlsState::buy()
{
    if (m_controller)
        emit m_controller->buyVideo();
}

void MaterialControlsState::retry()
{
    if (m_controller)
        m_controller->initialize();
    cancelAndRestartTimer();
}

void MaterialControlsState::jump(const QString &routePath)
{
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(Config::instance().routePrefix() + routePath);
}

void MaterialControlsState::setHideStuff(bool hide)
{
    // The visibility is held by the notifier, not here, so without one the request has no effect.
    if (m_notifier)
        m_notifier->setHideStuff(hide);
}

void MaterialControlsState::setDragging(bool dragging)
{
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    emit draggingChanged();
}

void MaterialControlsState::setDisplayTapped(bool tapped)
{
    if (tapped == m_displayTapped)
        return;
    m_displayTapped = tapped;
    emit displayTappedChanged();
}

void MaterialControlsState::setDisplayBuffering(bool buffering)
{
    if (buffering == m_displayBuffering)
        return;
    m_displayBuffering = buffering;
    emit displayBufferingChanged();
}

void MaterialControlsState::setPreview(const PreviewFlags &flags)
{
    // updateState() comes here at each position change; comparing first spares QML a signal when
    // nothing differs.
    if (flags == m_preview)
        return;
    m_preview = flags;
    emit previewChanged();
}

void MaterialControlsState::setShowPayHint(bool show)
{
    if (show == m_showPayHint)
        return;
    m_showPayHint = show;
    emit payHintChanged();
}

#include "moc_MaterialControlsState.cpp"
