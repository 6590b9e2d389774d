/*
 * Sits between the playback engine, the page's view model and the QML controls. An address enters
 * through setUrl(), is opened at the resume position, and the engine's signals then come back to
 * update the shown state. previewForbids() judges a position whenever a stream opens, a position
 * is reported or the session changes. Two positions are kept: m_position is what the engine last
 * reported, while m_positionMs is the one shown and moves ahead of it when the user slides. The
 * player and the address may be set in either order, because setPlayer() hands the stored address
 * on.
 */
#include "video/QUROVideoPlayControllerItem.h"

#include "core/ClientSettings.h"
#include "core/Logging.h"
#include "network/QUROUserInfoViewModel.h"
#include "player/PreviewRules.h"
#include "shell/WindowControl.h"
#include "media/MpvPlayer.h"
#include "video/VideoDetailVM.h"
#include "video/VideoInfoUtils.h"
#include "video/ZurmaVideoDesktopInfo.h"

#include <cmath>

QUROVideoPlayControllerItem::QUROVideoPlayControllerItem(QObject *parent)
    : QObject(parent)
    , m_clarityItems(new ClarityListModel(this))
{
    auto *window = WindowControl::instance();
    // Taken before connecting, so that the first window signal is compared with the real state and
    // not with false.
    m_wasMaximized = window->isMaximized();
    m_wasFullScreen = window->isFullScreen();
    connect(window, &WindowControl::windowStateChanged, this, &QUROVideoPlayControllerItem::onWindowStateChanged);
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this,
            &QUROVideoPlayControllerItem::onSessionChanged);
    m_notifiedTimeText = timeText();
}

void QUROVideoPlayControllerItem::setPlayer(MpvPlayer *player)
{
    // Without this return, setting the same player again would clear m_playingUrl below and open
    // its stream a second time.
    if (player == m_player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    m_playingUrl.clear(); // a new player plays nothing yet
    if (m_player) {
        connect(m_player, &MpvPlayer::durationChanged, this, &QUROVideoPlayControllerItem::onDuration);
        connect(m_player, &MpvPlayer::positionChanged, this, &QUROVideoPlayControllerItem::onPosition);
        connect(m_player, &MpvPlayer::completedChanged, this, &QUROVideoPlayControllerItem::onCompleted);
        connect(m_player, &MpvPlayer::playingChanged, this, &QUROVideoPlayControllerItem::playingChanged);
        connect(m_player, &MpvPlayer::volumeChanged, this, &QUROVideoPlayControllerItem::onVolume);
    }
    emit playerChanged();
    emit playingChanged();
    // The new engine may have another volume than the last one, and having no player counts as
    // muted.
    onVolume();
    // Opens an address that arrived before the player. The duplicate check cannot stop it, since
    // m_playingUrl was just cleared.
    setUrl(m_url);
}

void QUROVideoPlayControllerItem::setViewModel(VideoDetailVM *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel) {
        disconnect(m_viewModel, nullptr, this, nullptr);
        // The payment object is a sender of its own, so disconnecting the view model alone would
        // leave its signal attached.
        disconnect(m_viewModel->payment(), nullptr, this, nullptr);
    }
    m_viewModel = viewModel;
    if (m_viewModel) {
        connect(m_viewModel, &VideoDetailVM::detailChanged, this, &QUROVideoPlayControllerItem::updatePreviewTerms);
        // Qt calls slots in connection order, so the preview terms are renewed before the lambda
        // below opens the new address.
        connect(m_viewModel, &VideoDetailVM::playInfoChanged, this, &QUROVideoPlayControllerItem::updatePreviewTerms);
        // A bought lesson lifts its stop as a new VIP state does.
        connect(m_viewModel->payment(), &CoinPayment::succeeded, this, &QUROVideoPlayControllerItem::onSessionChanged);
        connect(m_viewModel, &VideoDetailVM::playInfoChanged, this, [this] { setUrl(m_viewModel->playUrl()); });
        connect(m_viewModel, &VideoDetailVM::clarityItemsChanged, this, &QUROVideoPlayControllerItem::claritiesArrived);
        // The page's clarities may be in before this player is.
        if (!m_viewModel->notifier()->clarityItems().isEmpty())
            claritiesArrived();
    }
    emit viewModelChanged();
    updatePreviewTerms();
}

void QUROVideoPlayControllerItem::setUrl(const QString &url)
{
    if (url != m_url) {
        m_url = url;
        emit urlChanged();
    }
    // Another episode may come with the same address (even the same media):
    // it opens all the same.
    const QString episode = m_viewModel ? m_viewModel->episodeId() : QString();
    // The address and the episode id together identify what is open; only when both match is the
    // call a repeat. Without a player the address is just stored.
    if (!m_player || m_url.isEmpty() || (m_url == m_playingUrl && episode == m_playingEpisode))
        return;
    const double start = m_viewModel ? m_viewModel->startPositionMs(m_viewModel->alyIdText()) : 0;
    // Judged at the resume position: for a viewer without VIP and 300 free seconds, resuming at
    // 120000 ms plays, while 320000 ms opens held.
    const bool held = previewForbids(start);
    // The store may still hold the clarities of the previous episode, and taking one of those
    // would open the wrong video.
    const auto preferred = episode == m_clarityEpisode ? defaultClarity() : std::nullopt;
    const QString stream = preferred ? preferred->url : m_url;
    // A resume needs open(), which takes the start position. A later stream that begins at 0 goes
    // in as a playlist of one entry.
    if (m_playingUrl.isEmpty() || start > 0)
        m_player->open(stream, start, held);
    else
        m_player->openPlaylist({stream}, 0, held);
    // Keeps the requested address, not the stream: the default clarity may have replaced it, and
    // comparing streams would then reopen the episode on a repeated call.
    m_playingUrl = m_url;
    m_playingEpisode = episode;
    m_openedStream = stream;
    m_openedAtMs = start;
    // Until the engine reports again, m_position belongs to the previous stream, so
    // claritiesArrived() must use m_openedAtMs instead.
    m_positionSinceOpen = false;
    if (preferred)
        showClarity(*preferred);
    setPreviewOver(held); // the last stream's verdict does not carry over
}

std::optional<QUROClarityItem> QUROVideoPlayControllerItem::defaultClarity() const
{
    const QString wanted = ClientSettings::instance().defaultClarity();
    if (wanted.isEmpty() || !m_viewModel || m_selectedClarity)
        return std::nullopt;
    // Names are compared exactly and the first match wins. A setting that none of the streams
    // carries leaves the service's own stream playing.
    for (const QUROClarityItem &item : m_viewModel->notifier()->clarityItems())
        if (item.name == wanted)
            return item;
    return std::nullopt;
}

void QUROVideoPlayControllerItem::claritiesArrived()
{
    m_clarityEpisode = m_viewModel ? m_viewModel->episodeId() : QString();
    // The episode already plays in the service's clarity: on in the family's
    // default one, from where it is.
    const auto preferred = defaultClarity();
    // Switches only an episode that is already open, and only to a different stream. When the
    // clarities come before the address, this returns and setUrl() picks the default itself.
    if (!preferred || !m_player || m_playingUrl.isEmpty() || m_playingEpisode != m_clarityEpisode
        || preferred->url == m_openedStream)
        return;
    // Opened at 60000 ms with no report yet, the new stream starts at 60000; after a report of
    // 61500 it starts there.
    const double at = m_positionSinceOpen ? m_position : m_openedAtMs;
    m_player->open(preferred->url, at, previewForbids(at));
    m_openedStream = preferred->url;
    showClarity(*preferred);
}

// The label shows the clarity playing, without counting as the user's choice.
void QUROVideoPlayControllerItem::showClarity(const QUROClarityItem &item)
{
    if (m_shownClarity == item.name)
        return;
    m_shownClarity = item.name;
    emit clarityLabelChanged();
}

bool QUROVideoPlayControllerItem::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

bool QUROVideoPlayControllerItem::isMuted() const
{
    // The cast drops fractions, so a volume of 0.7 already counts as muted. toggleMute() uses the
    // same cast and therefore agrees with the shown state.
    return !m_player || int(m_player->volume()) <= 0;
}

double QUROVideoPlayControllerItem::freeLengthMs() const
{
    const auto seconds = m_viewModel ? m_viewModel->vipVideoFreeTime() : std::nullopt;
    return seconds ? double(*seconds) * 1000.0 : 0.0;
}

bool QUROVideoPlayControllerItem::isGated() const
{
    // The free length alone cannot tell: it is 0 both for an open video and for a lesson to be
    // bought without a preview. needToPay() separates the two.
    return m_viewModel && (m_viewModel->needToPay() || freeLengthMs() >= 1);
}

bool QUROVideoPlayControllerItem::previewForbids(double positionMs) const
{
    // The end itself is already forbidden. A gated lesson with no free length has the limit 0 and
    // is stopped from its first position.
    return !QUROUserInfoViewModel::shareInstance()->isVip() && isGated() && positionMs >= freeLengthMs();
}

int QUROVideoPlayControllerItem::freeWatchLength() const
{
    const auto seconds = m_viewModel ? m_viewModel->vipVideoFreeTime() : std::nullopt;
    // Cut, not rounded: 90 seconds give 1 and 59 give 0. The notice text is built from the
    // milliseconds instead.
    return seconds ? int(*seconds / 60) : 0;
}

QString QUROVideoPlayControllerItem::previewNoticeText() const
{
    const double free = freeLengthMs();
    // A length of 0 is passed as no value, so that it is not worded as a real preview length.
    return QStringLiteral("试看") + previewrules::freeLengthText(free > 0 ? std::optional(free) : std::nullopt)
           + QStringLiteral(",观看完整视频");
}

bool QUROVideoPlayControllerItem::isShowVipBuyHintText() const
{
    if (QUROUserInfoViewModel::shareInstance()->isVip())
        return false;
    return isGated();
}

void QUROVideoPlayControllerItem::updatePreviewTerms()
{
    // The getters compute afresh on each read; the stored copies serve only to find out which of
    // the three values changed and needs its signal.
    const int length = freeWatchLength();
    if (length != m_freeWatchLength) {
        m_freeWatchLength = length;
        emit freeWatchLengthChanged();
    }
    const QString notice = previewNoticeText();
    if (notice != m_previewNoticeText) {
        m_previewNoticeText = notice;
        emit previewNoticeTextChanged();
    }
    const bool hint = isShowVipBuyHintText();
    if (hint != m_isShowVipBuyHintText) {
        m_isShowVipBuyHintText = hint;
        emit vipBuyHintChanged();
    }
}

void QUROVideoPlayControllerItem::onSessionChanged()
{
    updatePreviewTerms();
    // Playback resumes only if the preview had stopped it, so a video the user paused stays paused
    // when the session changes.
    if (m_isPreviewOver && !previewForbids(m_positionMs)) {
        setPreviewOver(false);
        if (m_player)
            m_player->play();
    }
}

void QUROVideoPlayControllerItem::setPlayStarted(bool started)
{
    if (started == m_isPlayStarted)
        return;
    m_isPlayStarted = started;
    emit playStartedChanged();
}

void QUROVideoPlayControllerItem::setPreviewOver(bool over)
{
    if (over == m_isPreviewOver)
        return;
    m_isPreviewOver = over;
    emit previewOverChanged();
}

void QUROVideoPlayControllerItem::setShowPlayRatePanel(bool show)
{
    if (show == m_showPlayRatePanel)
        return;
    m_showPlayRatePanel = show;
    emit playRatePanelChanged();
}

void QUROVideoPlayControllerItem::setShowClarityPanel(bool show)
{
    if (show == m_showClarityPanel)
        return;
    m_showClarityPanel = show;
    emit clarityPanelChanged();
}

void QUROVideoPlayControllerItem::setPositionMs(double positionMs)
{
    // The value is stored at once and only the notification waits, so the throttled call reports
    // the newest position.
    m_positionMs = positionMs;
    m_positionThrottle.request();
}

void QUROVideoPlayControllerItem::notifyPosition()
{
    emit positionChanged();
    const QString text = timeText();
    // onDuration() shares this last text, because position and duration are both part of it.
    // Position changes too small to alter the text emit nothing.
    if (text != m_notifiedTimeText) {
        m_notifiedTimeText = text;
        emit timeTextChanged();
    }
}

void QUROVideoPlayControllerItem::onDuration(double durationMs)
{
    m_duration = durationMs;
    emit durationChanged();
    const QString text = timeText();
    if (text != m_notifiedTimeText) {
        m_notifiedTimeText = text;
        emit timeTextChanged();
    }
}

void QUROVideoPlayControllerItem::onPosition(double positionMs)
{
    setPlayStarted(true);
    m_position = positionMs;
    m_positionSinceOpen = true;
    setPositionMs(positionMs);
    // Decided anew for each report: with 300 free seconds, 299900 ms plays on and 300000 ms
    // pauses. Moving back into the free part clears the flag.
    setPreviewOver(previewForbids(m_positionMs));
    if (m_isPreviewOver && m_player)
        m_player->pause();
}

void QUROVideoPlayControllerItem::onVolume()
{
    const bool muted = isMuted();
    // Going from 80 to 40 emits nothing, while 40 to 0 does.
    if (muted == m_muted)
        return;
    m_muted = muted;
    emit mutedChanged();
}

void QUROVideoPlayControllerItem::onCompleted(bool completed)
{
    // The signal also comes with false, which must neither reset the started state nor skip to the
    // next video.
    if (completed) {
        setPlayStarted(false);
        if (ClientSettings::instance().autoplayNext())
            playNext();
    }
}

void QUROVideoPlayControllerItem::playOnPause()
{
    qCDebug(lcVideo).noquote() << "current play length :" << m_position / 60000.0;
    if (!m_player)
        return;
    // The flag alone would be too strict: after sliding back into the free part, m_positionMs is
    // already inside while the flag waits for the engine's next report.
    if (m_isPreviewOver && m_positionMs >= freeLengthMs())
        return;
    m_player->playOrPause();
}

void QUROVideoPlayControllerItem::surfaceClicked()
{
    if (m_player)
        m_player->playOrPause();
}

void QUROVideoPlayControllerItem::playRatePanelCalculate()
{
    setShowPlayRatePanel(!m_showPlayRatePanel);
}

void QUROVideoPlayControllerItem::clickClarityPanelCalculate()
{
    // Filled before the panel shows, and only on opening, so the list stays as it is while the
    // panel is closed.
    if (!m_showClarityPanel)
        syncClarityItems();
    setShowClarityPanel(!m_showClarityPanel);
}

void QUROVideoPlayControllerItem::selectedPlaySpeedRate(double rate)
{
    setShowPlayRatePanel(!m_showPlayRatePanel);
    // Only the signal depends on a change. The engine gets the rate each time, so choosing the
    // same one again still reaches it.
    if (rate != m_playRate) {
        m_playRate = rate;
        emit playRateChanged();
    }
    if (m_player)
        m_player->setRate(rate);
}

void QUROVideoPlayControllerItem::syncClarityItems()
{
    QList<QUROClarityItem> items = m_viewModel ? m_viewModel->notifier()->clarityItems() : QList<QUROClarityItem>{};
    // A user's choice is matched by address, the default by name. With neither, the marks that
    // came from the store stand.
    if (m_selectedClarity || !m_shownClarity.isEmpty()) {
        for (QUROClarityItem &item : items)
            item.selected = m_selectedClarity ? item.url == m_selectedClarity->url : item.name == m_shownClarity;
    }
    m_clarityItems->assign(std::move(items));
}

void QUROVideoPlayControllerItem::selectedPlayClarity(int index)
{
    setShowClarityPanel(!m_showClarityPanel);
    // Checked after the panel has been toggled, so an index outside the list still closes an open
    // panel but leaves the stream alone.
    if (index < 0 || index >= m_clarityItems->size())
        return;
    m_clarityItems->select(index);
    // A copy, so the choice outlives the next refill of the list. From here on defaultClarity()
    // yields nothing.
    m_selectedClarity = m_clarityItems->at(index);
    m_openedStream = m_selectedClarity->url;
    emit clarityLabelChanged();
    // Starts the new stream where the old one was, in one step; it plays
    // unless the preview is over there.
    if (m_player)
        m_player->open(m_selectedClarity->url, m_position, previewForbids(m_position));
}

void QUROVideoPlayControllerItem::playNext()
{
    if (m_player)
        m_player->next();
}

void QUROVideoPlayControllerItem::sliderChanged(double valueMs)
{
    // Only an unpaid lesson is refused here. Sliding past a VIP preview goes through, and
    // onPosition() pauses it at the next report.
    if (m_viewModel && m_viewModel->needToPay() && valueMs > freeLengthMs())
        return;
    // Moves the slider at once instead of waiting for the engine; m_position stays as last
    // reported.
    setPositionMs(valueMs);
    if (m_player)
        m_player->seek(std::trunc(valueMs));
}

void QUROVideoPlayControllerItem::toggleMute()
{
    if (!m_player)
        return;
    qCDebug(lcVideo).noquote() << "player.state.volume =" << m_player->volume();
    // Unmuting goes to 100, whatever the volume was before. The muted flag follows through
    // onVolume().
    m_player->setVolume(int(m_player->volume()) > 0 ? 0 : 100);
}

void QUROVideoPlayControllerItem::clickMaxedButton()
{
    qCDebug(lcVideo) << "fullscreen---";
    auto *window = WindowControl::instance();
    // No state is recorded here; onWindowStateChanged() picks up the result, as it does when the
    // window is maximized by other means.
    if (window->isMaximized())
        window->restore();
    else
        window->maximize();
}

void QUROVideoPlayControllerItem::onWindowStateChanged()
{
    auto *window = WindowControl::instance();
    const bool maximized = window->isMaximized();
    const bool fullScreen = window->isFullScreen();
    // One signal serves both flags, so each is compared with its last value. It is stored before
    // the handler runs, so a nested signal finds no change.
    if (maximized != m_wasMaximized) {
        m_wasMaximized = maximized;
        maximized ? onWindowMaximize() : onWindowUnmaximize();
    }
    if (fullScreen != m_wasFullScreen) {
        m_wasFullScreen = fullScreen;
        qCDebug(lcVideo) << (fullScreen ? "----onWindowEnterFullScreen" : "----onWindowLeaveFullScreen");
    }
}

void QUROVideoPlayControllerItem::onWindowMaximize()
{
    qCDebug(lcVideo) << "----onWindowMaximize";
    // The page's full-screen flag follows maximizing; the window's real full-screen state is only
    // logged.
    if (m_viewModel)
        m_viewModel->desktopInfo()->setFullScreen(true);
}

void QUROVideoPlayControllerItem::onWindowUnmaximize()
{
    qCDebug(lcVideo) << "----onWindowUnmaximize";
    if (m_viewModel)
        m_viewModel->desktopInfo()->setFullScreen(false);
}

void QUROVideoPlayControllerItem::openVip()
{
    qCDebug(lcVideo) << "---开通会员object";
    if (m_viewModel)
        m_viewModel->openVip();
}

void QUROVideoPlayControllerItem::buyVideo()
{
    // A successful purchase returns through the payment's succeeded signal, which lifts the
    // preview stop.
    if (m_viewModel)
        m_viewModel->payment()->start();
}

void QUROVideoPlayControllerItem::signIn()
{
    if (m_viewModel)
        m_viewModel->jump(QStringLiteral("mine/tologin"));
}

QString QUROVideoPlayControllerItem::clarityLabel() const
{
    // The user's choice comes first, then the clarity playing by default, and the general word
    // when neither is known.
    if (m_selectedClarity)
        return m_selectedClarity->name;
    return m_shownClarity.isEmpty() ? QStringLiteral("清晰度") : m_shownClarity;
}

QString QUROVideoPlayControllerItem::timeText() const
{
    return VideoInfoUtils::getFormatTime(m_positionMs) + QLatin1Char('/') + VideoInfoUtils::getFormatTime(m_duration);
}

#include "moc_QUROVideoPlayControllerItem.cpp"
#include "moc_ZurmaVideoDesktopInfo.cpp"
#include "moc_CustomTrackShape.cpp"
