/*
 * Links the top bar to two shared objects: navigation reports back visibility through a callback,
 * and the user session triggers avatar updates. The bar's own actions go the other way, as pops
 * and pushes on the navigator or as signals that ask for the login or personal page.
 */
#include "home/HomeTopBarState.h"

#include "core/Config.h"
#include "core/Logging.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/Navigator.h"
#include "shell/NavigatorMachine.h"

#include <QPointer>

HomeTopBarState::HomeTopBarState(QObject *parent)
    : QObject(parent)
{
    // The shared navigator can call back after this object is gone; the guarded pointer then reads
    // null and the call is ignored.
    QPointer<HomeTopBarState> self(this);
    NavigatorMachine::sharedInstance().setBackVisibilityCallback([self](bool visible) {
        qCInfo(lcHome).noquote() << "返回键响应：" << visible;
        if (self)
            self->setBackVisible(visible);
    });
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this, [this] {
        qCInfo(lcHome).noquote() << "---viewmodel.userIcon = " + avatarUrl();
        emit avatarChanged();
    });
}

void HomeTopBarState::setBackVisible(bool visible)
{
    if (m_backVisible == visible)
        return;
    m_backVisible = visible;
    emit backVisibleChanged();
}

QString HomeTopBarState::avatarUrl() const
{
    const QString icon = QUROUserInfoViewModel::shareInstance()->userIcon();
    return icon.isEmpty() ? Config::instance().defaultAvatarUrl : icon;
}

void HomeTopBarState::back()
{
    NavigatorMachine::sharedInstance().pop();
}

void HomeTopBarState::search(const QString &text)
{
    // Without a content navigator the search is dropped silently.
    if (auto *content = NavigatorMachine::sharedInstance().contentNavigator())
        content->push(QStringLiteral("/search"), {{QStringLiteral("searchText"), text}});
}

void HomeTopBarState::tapAvatar()
{
    qCInfo(lcHome).noquote() << "点击我的";
    if (QUROUserInfoViewModel::shareInstance()->token().isEmpty())
        emit showLogin();
    else
        emit openMine();
}

#include "moc_HomeTopBarState.cpp"
