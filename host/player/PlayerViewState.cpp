/*
 * Drives playback through an episode queue and turns the player's raw state into the properties
 * the view binds to. Episodes and stream addresses come from the view item: episodesChanged starts
 * its current episode, and streamsReady resumes one that had no streams yet. playEpisode() is the
 * one way into a new episode and resets the per-episode state; observe() then carries progress,
 * time, comments and the preview limit forward. Nothing can play before setViewItem(), and
 * isPlaying turns true only in an observer tick.
 */
#include "PlayerViewState.h"

#include "ParentalGuard.h"
#include "PlayerLogging.h"
#include "QURODDesktopPlayerViewItem.h"
#include "QUROUserInfoManager.h"
#include "media/MediaClock.h"
#include "media/MpvPlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// Each text is both the menu label and the number chooseSpeed() parses. "1" must stay first: the
// constructor marks the first entry as current, and onFileLoaded() pairs row 0 with rate 1.0.
const QStringList kSpeeds = {QStringLiteral("1"), QStringLiteral("1.25"), QStringLiteral("1.5"), QStringLiteral("2")};

bool userIsVip()
{
    return QUROUserInfoManager::instance()->isVip();
}

} // namespace

// The player is borrowed, not reparented, and is used through a plain pointer, so it must outlive
// this object. The two menus are children and go with it.
PlayerViewState::PlayerViewState(MpvPlayer *player, int previewLimitSeconds, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_gate(previewLimitSeconds)
    , m_clarityMenu(new FloatingMenuModel(this))
    , m_speedMenu(new FloatingMenuModel(this))
{
    QList<FloatingItem> speeds;
    for (const QString &speed : kSpeeds)
        speeds.append({speed, {}, {}, speed, speed == kSpeeds.first()});
    m_speedMenu->setItems(speeds);
    setTimeText(formatTime(0) + QStringLiteral(" / ") + formatTime(0));

    // Only the interval is set here; ticks begin with startObserving().
    m_observer.setInterval(kObserverIntervalMs);
    connect(&m_observer, &QTimer::timeout, this, &PlayerViewState::observe);
    connect(m_player, &MpvPlayer::fileLoaded, this, &PlayerViewState::onFileLoaded);
    connect(m_player, &MpvPlayer::durationChanged, this, &PlayerViewState::onDuration);
    connect(m_player, &MpvPlayer::completedChanged, this, &PlayerViewState::onCompleted);
    connect(m_player, &MpvPlayer::playingChanged, this, &PlayerViewState::playerPausedChanged);
    connect(m_player, &MpvPlayer::errorOccurred, this, [] { qCInfo(lcHostPlayer).noquote() << ".failed"; });
}

void PlayerViewState::setViewItem(QURODDesktopPlayerViewItem *item)
{
    m_item = item;
    // Loading a new programme also emits this signal, with the current episode at -1; the check
    // keeps that from starting playback.
    connect(item, &QURODDesktopPlayerViewItem::episodesChanged, this, [this] {
        if (m_item->currentEpisode() >= 0)
            playEpisode(m_item->currentEpisode());
    });
    connect(item, &QURODDesktopPlayerViewItem::streamsReady, this, &PlayerViewState::onStreamsReady);
}

// Asks the player directly, while isPlaying() waits until a tick has seen the position move. The
// two can differ while a file is still loading.
bool PlayerViewState::playerPaused() const
{
    return !m_player->isPlaying();
}

void PlayerViewState::setPlayerWidth(double width)
{
    if (qFuzzyCompare(width, m_playerWidth) || width <= 0)
        return;
    m_playerWidth = width;
    emit playerWidthChanged();
}

// The result is cut to whole seconds: x 200 on a bar 600 wide with 100 seconds gives 33.3, so 33.
// A knob outside the bar counts as its nearer end, and an unknown duration gives 0.
qint64 PlayerViewState::seekSeconds(double x, double width, double durationSeconds)
{
    if (width <= 0 || durationSeconds <= 0)
        return 0;
    const double fraction = std::clamp(x / width, 0.0, 1.0);
    return qint64(std::floor(fraction * durationSeconds));
}

QString PlayerViewState::formatTime(double seconds)
{
    return formatMediaClock(qint64(std::max(0.0, std::floor(seconds))));
}

void PlayerViewState::togglePlay()
{
    // The player counts in milliseconds, the gate in seconds, hence the division further down.
    if (m_player->isPlaying()) {
        m_player->pause();
        return;
    }
    // A finished preview stays paused.
    if (m_gate.mustPause(userIsVip(), currentVideoType(), m_player->position() / 1000.0))
        return;
    m_player->play();
}

// The volume is kept before it is set to 0. If it was already 0, unmuting goes to 100, since going
// back to 0 would leave the sound off.
void PlayerViewState::toggleMute()
{
    if (m_muted) {
        m_player->setVolume(m_volumeBeforeMute > 0 ? m_volumeBeforeMute : 100);
    } else {
        m_volumeBeforeMute = m_player->volume();
        m_player->setVolume(0);
    }
    m_muted = !m_muted;
    emit mutedChanged();
}

void PlayerViewState::playNext()
{
    // On the last episode nothing happens. The signal carries the new index, because playEpisode()
    // has already moved m_playingEpisode by then.
    if (m_item && m_playingEpisode + 1 < m_item->episodeCount()) {
        playEpisode(m_playingEpisode + 1);
        emit updateLayoutAutoPlayNextVideo(m_playingEpisode);
    }
}

void PlayerViewState::clickTogglePlayVideo(int episode)
{
    if (m_item && episode >= 0 && episode < m_item->episodeCount())
        playEpisode(episode);
}

// Callers must have checked that m_item is set and the index is in range. It runs twice for an
// episode without streams: once to ask for them and again from onStreamsReady().
void PlayerViewState::playEpisode(int episode)
{
    closeRestCard();
    qCDebug(lcHostPlayer) << "play episode" << episode;
    m_item->setCurrentEpisode(episode);
    m_playingEpisode = episode;
    m_waitingEpisode = -1;
    // With -1 here even position 0 counts as movement, and with -1 in the comment cursor the
    // comments at second 0 are still due.
    m_lastPosition = -1;
    m_barrageCursor = -1;
    m_durationLogged = false;
    setIsPlaying(false);
    setLoadingCoverVisible(true);
    setProgress(0);
    // Must come after m_playingEpisode is set, because the hint depends on that episode's video
    // type.
    updateVipHint();
    const QList<QUROVideoPlayInfo> streams = m_item->streams(episode);
    if (streams.isEmpty()) {
        // Asks for what is missing from here on; streamsReady() follows.
        m_waitingEpisode = episode;
        // m_waitingEpisode has to be set before this call: with nothing left to request,
        // fetchStreams() can emit streamsReady() before it returns.
        m_item->fetchStreams(episode);
        return;
    }
    QList<FloatingItem> clarities;
    // The list is still empty only for the first stream, so that one is marked current, matching
    // the address opened below.
    for (const QUROVideoPlayInfo &s : streams)
        clarities.append({s.definition, {}, s.definition, s.playURL, clarities.isEmpty()});
    m_clarityMenu->setItems(clarities);
    qCInfo(lcHostPlayer).noquote() << ".unknown";
    m_player->open(streams.first().playURL);
}

void PlayerViewState::onStreamsReady()
{
    if (m_waitingEpisode < 0 || !m_item)
        return;
    const int episode = m_waitingEpisode;
    // streamsReady() also comes after failed requests. Giving up here, rather than calling
    // playEpisode() again, avoids a loop of asking and failing.
    if (m_item->streams(episode).isEmpty()) {
        m_waitingEpisode = -1;
        m_clarityMenu->setItems({});
        qCWarning(lcHostPlayer).noquote() << "播放数据不能为空";
        return;
    }
    playEpisode(episode);
}

// Another clarity is another address, so the file is opened anew at the present position. Choosing
// the current row again is ignored and does not interrupt playback.
void PlayerViewState::chooseClarity(int row)
{
    const FloatingItem item = m_clarityMenu->item(row);
    if (item.expendValue.isEmpty() || row == m_clarityMenu->current())
        return;
    m_clarityMenu->setCurrent(row);
    m_player->open(item.expendValue, m_player->position());
}

void PlayerViewState::chooseSpeed(int row)
{
    const FloatingItem item = m_speedMenu->item(row);
    if (item.expendValue.isEmpty())
        return;
    m_speedMenu->setCurrent(row);
    m_player->setRate(item.expendValue.toDouble());
}

void PlayerViewState::progressMouse(const QString &phase, double x, double barWidth)
{
    // The inner max keeps the clamp's upper bound from falling below its lower one when the bar
    // width is negative.
    const double knob = std::clamp(x, 0.0, std::max(barWidth, 0.0));
    const QString value = QString::number(knob, 'f', 2);
    if (phase == QLatin1String("down")) {
        qCInfo(lcHostPlayer).noquote() << QStringLiteral("----mouseDown：") + value;
        // While this is set, observe() leaves the progress bar alone, so a tick cannot pull the
        // knob away from the mouse.
        m_dragging = true;
        emit draggingChanged();
    } else if (phase == QLatin1String("dragged")) {
        qCInfo(lcHostPlayer).noquote() << QStringLiteral("----mouseDragged：") + value;
    } else {
        // A phase other than "down" or "dragged" counts as the release. Only here does the player
        // seek; dragging just moves the bar.
        qCInfo(lcHostPlayer).noquote() << QStringLiteral("----mouseUp：") + value;
        m_dragging = false;
        emit draggingChanged();
        const qint64 target = seekSeconds(knob, barWidth, m_player->duration() / 1000.0);
        m_player->seek(double(target) * 1000.0);
        // One second short of the target, so that its own comments are still due: a seek to 90
        // puts the cursor at 89.
        m_barrageCursor = target - 1;
    }
    if (barWidth > 0)
        setProgress(knob / barWidth);
}

void PlayerViewState::startObserving()
{
    m_observer.start();
}

// m_playingEpisode is kept, so the same episode can be resumed later.
void PlayerViewState::stop()
{
    m_observer.stop();
    m_player->pause();
    setIsPlaying(false);
}

void PlayerViewState::reset()
{
    // Clearing this first means a late streamsReady() can no longer start the dropped episode.
    m_waitingEpisode = -1;
    m_playingEpisode = -1;
    m_player->pause();
    m_clarityMenu->setItems({});
    setIsPlaying(false);
    setLoadingCoverVisible(true);
    setProgress(0);
    setTimeText(formatTime(0) + QStringLiteral(" / ") + formatTime(0));
    // With m_playingEpisode at -1 the video type is empty, so this hides the hint.
    updateVipHint();
}

// Playback resumes whether or not the user became VIP. If the preview is still over, the next
// observer tick pauses it again.
void PlayerViewState::vipStateChanged()
{
    updateVipHint();
    if (m_playingEpisode >= 0)
        m_player->play();
}

void PlayerViewState::observe()
{
    if (m_playingEpisode < 0)
        return;
    const double position = m_player->position() / 1000.0;
    const double duration = m_player->duration() / 1000.0;
    // Playing alone is not enough, since a stalled stream may report it too; the position must
    // have moved since the last tick. The loading cover therefore stays until the picture really
    // runs.
    const bool advanced = m_player->isPlaying() && position != m_lastPosition;
    m_lastPosition = position;
    if (advanced) {
        setIsPlaying(true);
        setLoadingCoverVisible(false);
    }
    // Checked after the block above, so a tick past the limit ends with isPlaying false. At
    // exactly the limit playback still goes on.
    if (m_gate.mustPause(userIsVip(), currentVideoType(), position)) {
        m_player->pause();
        setIsPlaying(false);
    }
    if (!m_dragging && duration > 0)
        setProgress(std::clamp(position / duration, 0.0, 1.0));
    setTimeText(formatTime(position) + QStringLiteral(" / ") + formatTime(duration));

    const qint64 second = qint64(std::floor(position));
    // The position went back: from cursor 50 to second 10 the cursor becomes 9, and comments from
    // second 10 on are shown again.
    if (second < m_barrageCursor)
        m_barrageCursor = second - 1;
    if (m_item && (advanced || second > m_barrageCursor)) {
        // Takes the seconds after the cursor up to now: cursor 41 and second 44 give the comments
        // of 42, 43 and 44. A late tick skips none, and a second tick within the same second
        // repeats none.
        for (const QUROBarrageModelItem &b : m_item->barrageItems())
            if (b.stime > m_barrageCursor && b.stime <= second)
                emit barrageShown(b.content, b.color);
        m_barrageCursor = second;
    }
}

void PlayerViewState::onFileLoaded()
{
    qCInfo(lcHostPlayer).noquote() << ".readyToPlay";
    updateVipHint();
    // Menu and rate go back to normal speed together for each loaded file, also after a change of
    // clarity.
    m_speedMenu->setCurrent(0);
    m_player->setRate(1.0);
    // The duration may be known already. The flag in onDuration() keeps this and the player's own
    // signal to one log line per episode.
    if (m_player->duration() > 0)
        onDuration();
}

void PlayerViewState::onDuration()
{
    if (m_durationLogged || m_player->duration() <= 0)
        return;
    m_durationLogged = true;
    qCInfo(lcHostPlayer).noquote() << QString::asprintf("---Duration: %.2f", m_player->duration() / 1000.0);
}

void PlayerViewState::onCompleted(bool completed)
{
    if (!completed)
        return;
    // The last tick may have stopped short of the end, so the bar is filled here.
    setProgress(1);
    RestAfterEpisode &restAfter = ParentalGuard::instance().restAfterEpisode();
    if (!restAfter.isOn()) {
        playNext();
        return;
    }
    // In this branch playNext() is not called, so the finished episode stays in place behind the
    // card.
    restAfter.episodeEnded();
    m_restCardShown = true;
    emit restCardShownChanged();
}

// Only hides the card and starts nothing. playEpisode() calls it too, so a new episode does not
// begin under an old card.
void PlayerViewState::closeRestCard()
{
    if (!m_restCardShown)
        return;
    m_restCardShown = false;
    emit restCardShownChanged();
}

// Empty when no episode plays, which the gate treats as not VIP: no hint and no pause.
QString PlayerViewState::currentVideoType() const
{
    return m_item && m_playingEpisode >= 0 ? m_item->episode(m_playingEpisode).videoType : QString();
}

void PlayerViewState::updateVipHint()
{
    const bool visible = PreviewGate::showsHint(userIsVip(), currentVideoType());
    if (visible == m_vipHintVisible)
        return;
    m_vipHintVisible = visible;
    emit vipHintVisibleChanged();
}

void PlayerViewState::setIsPlaying(bool playing)
{
    if (playing == m_isPlaying)
        return;
    m_isPlaying = playing;
    emit isPlayingChanged();
}

void PlayerViewState::setLoadingCoverVisible(bool visible)
{
    if (visible == m_loadingCoverVisible)
        return;
    m_loadingCoverVisible = visible;
    emit loadingCoverVisibleChanged();
}

void PlayerViewState::setProgress(double progress)
{
    // qFuzzyCompare() compares relative to the values and is of no use next to 0; adding 1 to both
    // sides makes it work over the whole range from 0 to 1.
    if (qFuzzyCompare(progress + 1, m_progress + 1))
        return;
    m_progress = progress;
    emit progressChanged();
}

void PlayerViewState::setTimeText(const QString &text)
{
    if (text == m_timeText)
        return;
    m_timeText = text;
    emit timeTextChanged();
}

#include "moc_PlayerViewState.cpp"
