#include "home/QUROHomeRigthTopbarState.h"

#include "core/Config.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/Navigator.h"
#include "shell/NavigatorMachine.h"

#include <QDebug>
#include <QPointer>

QUROHomeRigthTopbarState::QUROHomeRigthTopbarState(QObject *parent)
    : QObject(parent)
{
    QPointer<QUROHomeRigthTopbarState> self(this);
    NavigatorMachine::sharedInstance().setBackVisibilityCallback([self](bool visible) {
        qInfo().noquote() << "返回键响应：" << visible;
        if (self)
            self->setBackVisible(visible);
    });
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this, [this] {
        qInfo().noquote() << "---viewmodel.userIcon = " + avatarUrl();
        emit avatarChanged();
    });
}

void QUROHomeRigthTopbarState::setBackVisible(bool visible)
{
    if (m_backVisible == visible)
        return;
    m_backVisible = visible;
    emit backVisibleChanged();
}

QString QUROHomeRigthTopbarState::avatarUrl() const
{
    const QString icon = QUROUserInfoViewModel::shareInstance()->userIcon();
    return icon.isEmpty() ? Config::instance().defaultAvatarUrl : icon;
}

void QUROHomeRigthTopbarState::back()
{
    NavigatorMachine::sharedInstance().pop();
}

void QUROHomeRigthTopbarState::search(const QString &text)
{
    if (auto *content = NavigatorMachine::sharedInstance().contentNavigator())
        content->push(QStringLiteral("/search"), {{QStringLiteral("searchText"), text}});
}

void QUROHomeRigthTopbarState::tapAvatar()
{
    qInfo().noquote() << "点击我的";
    if (QUROUserInfoViewModel::shareInstance()->token().isEmpty())
        emit showLogin();
    else
        emit openMine();
}
