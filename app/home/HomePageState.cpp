/*
 * Connects the home page to the shared message center, the overlays and two navigators. Messages
 * arrive in the handlers set up by registerMessages(), which open dialogs, show the top bar or
 * push the player on the root navigator. Tab taps go through clickIndex(), which clears the
 * content navigator before the top bar view model changes tab. The top bar and content navigator
 * are set from outside and may be null, so the code checks them before use.
 */
#include "home/HomePageState.h"

#include "core/Logging.h"
#include "home/HomeTopBarViewModel.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/Navigator.h"
#include "shell/NavigatorMachine.h"
#include "shell/OverlayCenter.h"
#include "shell/QUROLocationManager.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QUROVantrelMessageCenter.h"


namespace {
QString name(const char *message)
{
    return QString::fromLatin1(message);
}
} // namespace

HomePageState::HomePageState(QObject *parent)
    : QObject(parent)
{
    QUROLocationManager::shareInstance()->excuteUpdateData({{QStringLiteral("cityName"), QStringLiteral("长沙市")},
                                                            {QStringLiteral("lat"), QStringLiteral("28.239451")},
                                                            {QStringLiteral("lng"), QStringLiteral("113.044553")},
                                                            {QStringLiteral("cityCode"), QStringLiteral("430100")}});
    registerMessages();
    connect(OverlayCenter::instance(), &OverlayCenter::signInClosed, this, &HomePageState::loginDialogClosed);
}

HomePageState::~HomePageState()
{
    auto *center = QUROVantrelMessageCenter::shareInstance();
    center->removeMessage(name(messages::kDesktopRoute));
    center->removeMessage(name(messages::kDesktopNotFound));
}

void HomePageState::registerMessages()
{
    auto *center = QUROVantrelMessageCenter::shareInstance();
    // The handlers live in the shared center and may be called after this page is gone. The
    // QPointer is null by then, so a late message does nothing.
    QPointer<HomePageState> self(this);
    center->registerMessage(name(messages::kDesktopLoginTip), [self](const QVariantMap &) {
        if (self)
            OverlayCenter::instance()->showSignIn();
    });
    center->registerMessage(name(messages::kDesktopPartGoBack), [self](const QVariantMap &) {
        if (!self)
            return;
        // m_topBar is read when the message arrives, not at registration, so a top bar set later
        // is still found.
        qCInfo(lcHome).noquote() << "收到消息：" << self->m_topBar.data() << " --" + name(messages::kDesktopPartGoBack);
        if (self->m_topBar)
            self->m_topBar->setTopBarVisible(true);
    });
    center->registerMessage(name(messages::kDesktopNotFound), [self](const QVariantMap &body) {
        if (self)
            OverlayCenter::instance()->showDownloadGuide(body.value(QStringLiteral("url")).toString());
    });
    center->registerMessage(name(messages::kDesktopRoute), [self](const QVariantMap &body) {
        if (!self)
            return;
        // Playing videos are told to stop before the player is pushed. This happens even when
        // there is no root navigator and the push is skipped.
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(name(messages::kVideoStop));
        // The player goes on the root navigator, not on m_content, and the message body is passed
        // on unchanged.
        if (auto *root = QUROMethodChannel::instance()->rootNavigator())
            root->push(QStringLiteral("tv/tvPlayer"), body);
        else
            qCWarning(lcHome).noquote() << "no root navigator for tv/tvPlayer";
    });
}

void HomePageState::setTopBar(HomeTopBarViewModel *topBar)
{
    if (m_topBar == topBar)
        return;
    m_topBar = topBar;
    emit topBarChanged();
}

void HomePageState::setContentNavigator(Navigator *navigator)
{
    if (m_content == navigator)
        return;
    m_content = navigator;
    // NavigatorMachine is updated before the signal, so a slot that navigates through it already
    // finds the new navigator. A null navigator is passed on as well.
    NavigatorMachine::sharedInstance().setContentNavigator(navigator);
    emit contentNavigatorChanged();
}

void HomePageState::clickIndex(int index)
{
    // A tap on the current tab ends here, so pages pushed over that tab stay open and nothing is
    // stopped.
    if (!m_topBar || index == m_topBar->currentIndex())
        return;
    // Pushed pages are popped first, otherwise they would still cover the newly chosen tab. The
    // top bar is then shown again in case one of them had hidden it.
    if (m_content && m_content->canPop()) {
        m_content->popToFirst();
        m_topBar->setTopBarVisible(true);
    }
    QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(name(messages::kVideoStop));
    m_topBar->clickTopBarItem(index);
}

void HomePageState::openMine()
{
    // The page opened is whichever tab is last: with 6 tabs, index 5. Adding a tab after it
    // changes what this opens.
    if (m_topBar)
        clickIndex(m_topBar->count() - 1);
}

void HomePageState::showLogin()
{
    // The dialog is opened by the kDesktopLoginTip handler from registerMessages(), so this call
    // and other senders of the message take the same path.
    QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(name(messages::kDesktopLoginTip));
}

void HomePageState::loginDialogClosed()
{
    qCInfo(lcHome).noquote() << "点击了关闭--";
    // Closing the dialog rebuilds the screens bound to the session.
    QUROUserInfoViewModel::shareInstance()->notifyListeners();
}

#include "moc_HomePageState.cpp"
