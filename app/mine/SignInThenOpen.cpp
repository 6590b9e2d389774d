#include "mine/SignInThenOpen.h"

#include "network/QUROUserInfoViewModel.h"
#include "shell/OverlayCenter.h"
#include "shell/QUROMethodChannel.h"

#include <utility>

SignInThenOpen::SignInThenOpen(QObject *parent)
    : QObject(parent)
{
    connect(OverlayCenter::instance(), &OverlayCenter::signInClosed, this, &SignInThenOpen::dialogClosed);
}

void SignInThenOpen::ask(Navigator *navigator, const QString &page, const QString &signInRoute)
{
    m_navigator = navigator;
    m_page = page;
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(signInRoute);
}

void SignInThenOpen::dialogClosed()
{
    const QString page = std::exchange(m_page, QString());
    if (page.isEmpty() || QUROUserInfoViewModel::shareInstance()->token().isEmpty() || !m_navigator)
        return;
    m_navigator->push(page);
}

#include "moc_SignInThenOpen.cpp"
