/*
 * Keeps three things in step: the controller's full-screen flag, the state's own copy of it, and
 * the route on the navigator. A change of the controller's flag reaches listener(), which pushes
 * or pops the route; the page then calls adoptFullScreenPage() to receive the content item and
 * fullScreenPageClosing() to give it back. Either side may end full screen, so the closing steps
 * are guarded by m_routeShown and run once per push.
 */
#include "player/TarvoState.h"

#include "core/Logging.h"
#include "player/ScreenServices.h"

namespace {
const QStringList kLandscape{QStringLiteral("landscapeLeft"), QStringLiteral("landscapeRight")};
const QStringList kPortrait{QStringLiteral("portraitUp"), QStringLiteral("portraitDown")};
const QStringList kAllOrientations{QStringLiteral("portraitUp"), QStringLiteral("landscapeLeft"),
                                   QStringLiteral("portraitDown"), QStringLiteral("landscapeRight")};
} // namespace

TarvoState::TarvoState(QObject *parent)
    : QObject(parent)
    , m_notifier(new PlayerNotifier(this))
{
}

TarvoState::~TarvoState()
{
    // Only a route that was pushed and not yet closed needs undoing. It is popped only while on
    // top, so that another page is not removed in its place.
    if (!m_routeShown)
        return;
    ScreenServices::instance()->setKeepAwake(false);
    if (m_navigator && m_navigator->currentRoute() == QLatin1String(kFullScreenRoute))
        m_navigator->pop();
}

void TarvoState::setController(TarvoController *controller)
{
    if (controller == m_controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller) {
        connect(m_controller, &TarvoController::isFullScreenChanged, this, &TarvoState::listener);
        // A new controller takes the state's flag.
        if (m_controller->isFullScreen() != m_isFullScreen)
            m_controller->setFullScreen(m_isFullScreen);
    }
    emit controllerChanged();
}

void TarvoState::setNavigator(Navigator *navigator)
{
    if (navigator == m_navigator)
        return;
    m_navigator = navigator;
    emit navigatorChanged();
}

void TarvoState::setContent(QQuickItem *content)
{
    if (content == m_content)
        return;
    // Only recorded here; the item changes parent when a page adopts it or closes.
    m_content = content;
    emit contentChanged();
}

void TarvoState::setInlineHost(QQuickItem *host)
{
    if (host == m_inlineHost)
        return;
    m_inlineHost = host;
    emit contentChanged();
}

void TarvoState::setStateFullScreen(bool fullScreen)
{
    if (fullScreen == m_isFullScreen)
        return;
    m_isFullScreen = fullScreen;
    emit isFullScreenChanged();
}

void TarvoState::listener()
{
    if (!m_controller)
        return;
    if (m_controller->isFullScreen() && !m_isFullScreen) {
        // Set before the push, so that a nested call finds both flags equal and does nothing.
        setStateFullScreen(true);
        pushFullScreenWidget();
    } else if (!m_controller->isFullScreen() && m_isFullScreen) {
        // The page may already be gone or lie under another one, so the top route is checked
        // before popping.
        if (m_navigator && m_navigator->currentRoute() == QLatin1String(kFullScreenRoute))
            m_navigator->pop();
        // Does nothing if the pop already made the page call it.
        fullScreenPageClosing();
        setStateFullScreen(false);
    }
}

void TarvoState::pushFullScreenWidget()
{
    if (!m_navigator) {
        qCWarning(lcVideo) << "full screen: no navigator";
        // Cleared before exitFullScreen(), whose change signal would otherwise take listener()
        // into the leaving branch.
        setStateFullScreen(false);
        m_controller->exitFullScreen();
        return;
    }
    onEnterFullScreen();
    ScreenServices::instance()->setKeepAwake(true);
    // Must be set before push(): adoptFullScreenPage() turns away a page that reports while this
    // is false.
    m_routeShown = true;
    m_navigator->push(QString::fromLatin1(kFullScreenRoute),
                      {{QString::fromLatin1(kStateArgument), QVariant::fromValue<QObject *>(this)}});
}

void TarvoState::onEnterFullScreen()
{
    ScreenServices *screen = ScreenServices::instance();
    screen->setVisibleSystemBars({});
    const MpvPlayer *player = m_controller ? m_controller->videoController() : nullptr;
    const QSize size = player ? player->naturalSize() : QSize();
    // 1920x1080 gives landscape and 1080x1920 portrait. Without a player the size is -1x-1, which
    // has equal sides and so, like a square video, allows all orientations.
    if (size.width() > size.height())
        screen->setAllowedOrientations(kLandscape);
    else if (size.height() > size.width())
        screen->setAllowedOrientations(kPortrait);
    else
        screen->setAllowedOrientations(kAllOrientations);
}

void TarvoState::adoptFullScreenPage(QQuickItem *host)
{
    if (!m_routeShown || !host)
        return;
    m_fullScreenHost = host;
    moveContent(host);
}

void TarvoState::fullScreenPageClosing()
{
    if (!m_routeShown)
        return;
    // Cleared first, so that a second call, from listener() or the page, returns at the check
    // above.
    m_routeShown = false;
    m_fullScreenHost = nullptr;
    moveContent(m_inlineHost);
    // Comes before exitFullScreen(), so that listener() sees equal flags and does not try to pop a
    // route.
    setStateFullScreen(false);
    if (m_controller)
        m_controller->exitFullScreen();
    ScreenServices *screen = ScreenServices::instance();
    screen->setKeepAwake(false);
    screen->setVisibleSystemBars(m_controller ? m_controller->overlaysAfterFullScreen()
                                              : QStringList{QStringLiteral("top"), QStringLiteral("bottom")});
    screen->setAllowedOrientations(m_controller ? m_controller->orientationsAfterFullScreen() : kAllOrientations);
}

// Same window, so the video item keeps its renderer while it moves.
void TarvoState::moveContent(QQuickItem *host)
{
    if (m_content && host && m_content->parentItem() != host)
        m_content->setParentItem(host);
}

#include "moc_TarvoState.cpp"
