#include "VideoPlayController.h"

#include "PlayerLogging.h"
#include "PlayerViewState.h"
#include "QURODDesktopPlayerViewItem.h"
#include "QUROUserInfoManager.h"
#include "VipPurchaseFlow.h"
#include "media/MpvPlayer.h"
#include "netlimits/ImageCacheFactory.h"
#include "watchtime/PlaybackWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace {
const QUrl kWindowQml(QStringLiteral("qrc:/qt-project.org/imports/Zurma/NativePlayer/VideoPlayWindow.qml"));
}

VideoPlayController::VideoPlayController(int previewLimitSeconds, QObject *parent)
    : QObject(parent)
    , m_previewLimitSeconds(previewLimitSeconds)
    , m_playViewItem(new QURODDesktopPlayerViewItem(this))
    , m_vipFlow(new VipPurchaseFlow(this))
{
    connect(m_vipFlow, &VipPurchaseFlow::vipRefreshed, this, [this] {
        if (m_playerState)
            m_playerState->vipStateChanged();
    });
}

VideoPlayController::~VideoPlayController()
{
    // The window goes before the engine that built it.
    delete m_window.data();
    m_engine.reset();
}

void VideoPlayController::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    m_vipFlow->setUrlOpener(std::move(opener));
}

void VideoPlayController::setTokenUpdater(std::function<void()> updater)
{
    m_vipFlow->setTokenUpdater(std::move(updater));
}

void VideoPlayController::configure(const QVariantMap &arguments)
{
    QUROUserInfoManager *user = QUROUserInfoManager::instance();
    const QVariant token = arguments.value(QStringLiteral("token"));
    if (token.typeId() == QMetaType::QString)
        user->setToken(token.toString());
    const QVariant vip = arguments.value(QStringLiteral("isVip"));
    if (vip.typeId() == QMetaType::Bool)
        user->setIsVip(vip.toBool());
    m_datas = arguments;
    m_playViewItem->setController(this);
    if (!ensureWindow())
        return;
    m_playerState->reset();
    m_playViewItem->load(m_datas);
    m_playerState->startObserving();
    if (!m_session)
        m_session = new PlayerWindowSession(m_playerState, m_playViewItem, this);
    m_session->shown();
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void VideoPlayController::userStateChanged(bool vipGained)
{
    if (!m_playerState)
        return;
    if (vipGained && m_window && m_window->isVisible())
        m_playerState->vipStateChanged();
    else
        m_playerState->updateVipHint();
}

bool VideoPlayController::ensureWindow()
{
    if (m_window)
        return true;
    if (!m_player) {
        m_player = new MpvPlayer(this);
        m_playerState = new PlayerViewState(m_player, m_previewLimitSeconds, this);
        m_playerState->setViewItem(m_playViewItem);
        emit windowCreated();
    }
    if (!m_engine) {
        m_pictures = std::make_unique<ImageCacheFactory>();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->setNetworkAccessManagerFactory(m_pictures.get());
    }
    // The window's QML uses the watch-time module: keep its library loaded
    // (and its types registered) even when nothing else refers to it.
    qCDebug(lcHostPlayer) << "watch-time types from" << PlaybackWatch::staticMetaObject.className();
    QQmlComponent component(m_engine.get(), kWindowQml);
    if (!component.isReady()) { // creating from a broken component crashes
        qCWarning(lcHostPlayer).noquote() << "player window cannot be built:" << component.errorString();
        return false;
    }
    QObject *root = component.createWithInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(this)}});
    m_window = qobject_cast<QQuickWindow *>(root);
    if (!m_window) {
        qCWarning(lcHostPlayer).noquote() << "player window cannot be built:" << component.errorString();
        delete root;
        return false;
    }
    m_window->installEventFilter(this);
    // Sees the application's quit before it closes the windows.
    QCoreApplication::instance()->installEventFilter(this);
    connect(m_window, &QWindow::visibilityChanged, this, &VideoPlayController::fullScreenChanged);
    return true;
}

bool VideoPlayController::isPlaying() const
{
    return m_playerState && m_playerState->isPlaying();
}

bool VideoPlayController::isFullScreen() const
{
    return m_window && m_window->visibility() == QWindow::FullScreen;
}

void VideoPlayController::toggleFullScreen()
{
    if (!m_window)
        return;
    if (isFullScreen())
        m_window->showNormal();
    else
        m_window->showFullScreen();
}

void VideoPlayController::updateScrollFinish()
{
    qCInfo(lcHostPlayer).noquote() << "----scrollToItems a滚动完成！";
}

bool VideoPlayController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        // For this turn of the event loop only: should another window refuse
        // to close, the quit ends and this window hides again on close.
        m_quitting = true;
        QTimer::singleShot(0, this, [this] { m_quitting = false; });
        return false;
    }
    // The type first: while the window is destroyed it is no longer a
    // QQuickWindow, and reading the guarded pointer would downcast it.
    if (event->type() == QEvent::Close && watched == m_window) {
        if (m_quitting) {
            windowWillClose();
            return false; // closes: the application is ending
        }
        // Hidden, not destroyed: the picture's render context survives for
        // the next "openNewWindow".
        windowWillClose();
        event->ignore();
        m_window->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void VideoPlayController::windowWillClose()
{
    qCInfo(lcHostPlayer).noquote() << "----windowWillClose";
    if (m_playerState)
        m_playerState->stop();
    if (m_session)
        m_session->hidden();
}

#include "moc_VideoPlayController.cpp"
