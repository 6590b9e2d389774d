#include "uisection/SectionJumps.h"

#include "core/Config.h"
#include "shell/Navigator.h"
#include "shell/NavigatorMachine.h"
#include "shell/QUROMethodChannel.h"
#include "uisection/QUROGlobalSectionBaseItem.h"

#include <QUrl>

namespace SectionJumps {

Navigator *navigator()
{
    if (auto *content = NavigatorMachine::sharedInstance().contentNavigator())
        return content;
    return QUROMethodChannel::instance()->rootNavigator();
}

void itemJump(const QUROGlobalSectionBaseItem &item)
{
    QUROMethodChannel::instance()->excuteJumpVideoPlayDetailToVantrel(navigator(), item.detailId, item.jumpUrl,
                                                                      item.skipType);
}

void moreJump(const std::optional<QString> &target)
{
    if (!target) {
        if (auto *nav = navigator())
            nav->push(QStringLiteral("filterpage"));
        return;
    }
    QUROMethodChannel::instance()->verificationExecuteJumpPage(navigator(), *target);
}

QString webRoute(const QString &address)
{
    return Config::instance().routePrefix() + QStringLiteral("activity/web?webUrl=")
           + QString::fromLatin1(QUrl::toPercentEncoding(address, "!*'()"));
}

void openWebPage(const QString &address)
{
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(webRoute(address));
}

} // namespace SectionJumps
