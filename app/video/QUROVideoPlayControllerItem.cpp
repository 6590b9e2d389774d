#include "video/QUROVideoPlayControllerItem.h"

#include "network/QUROUserInfoViewModel.h"
#include "shell/WindowControl.h"
#include "video/MpvPlayer.h"
#include "video/VideoDetailVM.h"
#include "video/VideoInfoUtils.h"
#include "video/ZurmaVideoDesktopInfo.h"

#include <QDebug>

#include <cmath>

QUROVideoPlayControllerItem::QUROVideoPlayControllerItem(QObject *parent)
    : QObject(parent)
{
    auto *window = WindowControl::instance();
    m_wasMaximized = window->isMaximized();
    m_wasFullScreen = window->isFullScreen();
    connect(window, &WindowControl::windowStateChanged, this, &QUROVideoPlayControllerItem::onWindowStateChanged);
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this,
            &QUROVideoPlayControllerItem::updated);
}

void QUROVideoPlayControllerItem::setPlayer(MpvPlayer *player)
{
    if (player == m_player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        connect(m_player, &MpvPlayer::durationChanged, this, &QUROVideoPlayControllerItem::onDuration);
        connect(m_player, &MpvPlayer::positionChanged, this, &QUROVideoPlayControllerItem::onPosition);
        connect(m_player, &MpvPlayer::completedChanged, this, &QUROVideoPlayControllerItem::onCompleted);
        connect(m_player, &MpvPlayer::playingChanged, this, &QUROVideoPlayControllerItem::updated);
        connect(m_player, &MpvPlayer::volumeChanged, this, &QUROVideoPlayControllerItem::updated);
    }
    emit playerChanged();
    setUrl(m_url);
}

void QUROVideoPlayControllerItem::setViewModel(VideoDetailVM *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel)
        connect(m_viewModel, &VideoDetailVM::detailChanged, this, &QUROVideoPlayControllerItem::updated);
    emit viewModelChanged();
    emit updated();
}

void QUROVideoPlayControllerItem::setUrl(const QString &url)
{
    if (url != m_url) {
        m_url = url;
        emit urlChanged();
    }
    if (!m_player || m_url.isEmpty() || m_url == m_playingUrl)
        return;
    const bool held = previewForbids(0);
    if (m_playingUrl.isEmpty())
        m_player->open(m_url, 0, held);
    else
        m_player->openPlaylist({m_url}, 0, held);
    m_playingUrl = m_url;
    m_isPreviewOver = held; // the last stream's verdict does not carry over
    emit updated();
}

bool QUROVideoPlayControllerItem::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

bool QUROVideoPlayControllerItem::isMuted() const
{
    return !m_player || int(m_player->volume()) <= 0;
}

double QUROVideoPlayControllerItem::freeLengthMs() const
{
    const auto seconds = m_viewModel ? m_viewModel->vipVideoFreeTime() : std::nullopt;
    return seconds ? double(*seconds) * 1000.0 : 0.0;
}

bool QUROVideoPlayControllerItem::isGated() const
{
    return m_viewModel && (m_viewModel->needToPay() || freeLengthMs() >= 1);
}

bool QUROVideoPlayControllerItem::previewForbids(double positionMs) const
{
    return !QUROUserInfoViewModel::shareInstance()->isVip() && isGated() && positionMs >= freeLengthMs();
}

int QUROVideoPlayControllerItem::freeWatchLength() const
{
    const auto seconds = m_viewModel ? m_viewModel->vipVideoFreeTime() : std::nullopt;
    return seconds ? int(*seconds / 60) : 0;
}

bool QUROVideoPlayControllerItem::isShowVipBuyHintText() const
{
    if (QUROUserInfoViewModel::shareInstance()->isVip())
        return false;
    return isGated();
}

void QUROVideoPlayControllerItem::onDuration(double durationMs)
{
    m_duration = durationMs;
    emit updated();
}

void QUROVideoPlayControllerItem::onPosition(double positionMs)
{
    m_isPlayStarted = true;
    m_position = positionMs;
    m_positionMs = positionMs;
    m_isPreviewOver = previewForbids(m_positionMs);
    if (m_isPreviewOver && m_player)
        m_player->pause();
    emit updated();
}

void QUROVideoPlayControllerItem::onCompleted(bool completed)
{
    if (completed) {
        m_isPlayStarted = false;
        playNext();
    }
    emit updated();
}

void QUROVideoPlayControllerItem::playOnPause()
{
    qDebug().noquote() << "current play length :" << m_position / 60000.0;
    if (!m_player)
        return;
    if (m_isPreviewOver && m_positionMs >= freeLengthMs())
        return;
    m_player->playOrPause();
    emit updated();
}

void QUROVideoPlayControllerItem::surfaceClicked()
{
    if (m_player)
        m_player->playOrPause();
    emit updated();
}

void QUROVideoPlayControllerItem::playRatePanelCalculate()
{
    m_showPlayRatePanel = !m_showPlayRatePanel;
    emit updated();
}

void QUROVideoPlayControllerItem::clickClarityPanelCalculate()
{
    m_showClarityPanel = !m_showClarityPanel;
    if (m_showClarityPanel)
        syncClarityItems();
    emit updated();
}

void QUROVideoPlayControllerItem::selectedPlaySpeedRate(double rate)
{
    m_showPlayRatePanel = !m_showPlayRatePanel;
    m_playRate = rate;
    if (m_player)
        m_player->setRate(rate);
    emit updated();
}

void QUROVideoPlayControllerItem::syncClarityItems()
{
    m_clarityItems = m_viewModel ? m_viewModel->notifier()->clarityItems() : QList<QUROClarityItem>{};
    if (m_selectedClarity) {
        for (QUROClarityItem &item : m_clarityItems)
            item.selected = item.url == m_selectedClarity->url;
    }
    emit updated();
}

void QUROVideoPlayControllerItem::selectedPlayClarity(int index)
{
    m_showClarityPanel = !m_showClarityPanel;
    if (index < 0 || index >= m_clarityItems.size()) {
        emit updated();
        return;
    }
    for (QUROClarityItem &item : m_clarityItems)
        item.selected = false;
    m_clarityItems[index].selected = true;
    m_selectedClarity = m_clarityItems[index];
    // Starts the new stream where the old one was, in one step; it plays
    // unless the preview is over there.
    if (m_player)
        m_player->open(m_selectedClarity->url, m_position, previewForbids(m_position));
    emit updated();
}

void QUROVideoPlayControllerItem::playNext()
{
    if (m_player)
        m_player->next();
}

void QUROVideoPlayControllerItem::sliderChanged(double valueMs)
{
    if (m_viewModel && m_viewModel->needToPay() && valueMs > freeLengthMs())
        return;
    m_positionMs = valueMs;
    if (m_player)
        m_player->seek(std::trunc(valueMs));
    emit updated();
}

void QUROVideoPlayControllerItem::toggleMute()
{
    if (!m_player)
        return;
    qDebug().noquote() << "player.state.volume =" << m_player->volume();
    m_player->setVolume(int(m_player->volume()) > 0 ? 0 : 100);
    emit updated();
}

void QUROVideoPlayControllerItem::clickMaxedButton()
{
    qDebug() << "fullscreen---";
    auto *window = WindowControl::instance();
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
    if (maximized != m_wasMaximized) {
        m_wasMaximized = maximized;
        maximized ? onWindowMaximize() : onWindowUnmaximize();
    }
    if (fullScreen != m_wasFullScreen) {
        m_wasFullScreen = fullScreen;
        qDebug() << (fullScreen ? "----onWindowEnterFullScreen" : "----onWindowLeaveFullScreen");
    }
}

void QUROVideoPlayControllerItem::onWindowMaximize()
{
    qDebug() << "----onWindowMaximize";
    if (m_viewModel)
        m_viewModel->desktopInfo()->setFullScreen(true);
}

void QUROVideoPlayControllerItem::onWindowUnmaximize()
{
    qDebug() << "----onWindowUnmaximize";
    if (m_viewModel)
        m_viewModel->desktopInfo()->setFullScreen(false);
}

void QUROVideoPlayControllerItem::openVip()
{
    qDebug() << "---开通会员object";
    if (m_viewModel)
        m_viewModel->openVip();
}

void QUROVideoPlayControllerItem::signIn()
{
    if (m_viewModel)
        m_viewModel->jump(QStringLiteral("mine/tologin"));
}

QVariantList QUROVideoPlayControllerItem::clarityItems() const
{
    QVariantList list;
    for (const QUROClarityItem &item : m_clarityItems)
        list.append(QVariantMap{{QStringLiteral("name"), item.name}, {QStringLiteral("selected"), item.selected}});
    return list;
}

QString QUROVideoPlayControllerItem::clarityLabel() const
{
    return m_selectedClarity ? m_selectedClarity->name : QStringLiteral("清晰度");
}

QString QUROVideoPlayControllerItem::timeText() const
{
    return VideoInfoUtils::getFormatTime(m_positionMs) + QLatin1Char('/') + VideoInfoUtils::getFormatTime(m_duration);
}
