/*
 * Carries out section clicks by handing them to the method channel or the navigator. Both channel
 * jumps that need a navigator take the one current at the time of the click.
 */
#include "uisection/SectionJumps.h"

#include "core/Config.h"
#include "shell/Navigation.h"
#include "shell/Navigator.h"
#include "shell/QUROMethodChannel.h"
#include "uisection/QUROGlobalSectionBaseItem.h"

#include <QUrl>

namespace SectionJumps {

void itemJump(const QUROGlobalSectionBaseItem &item)
{
    QUROMethodChannel::instance()->excuteJumpVideoPlayDetailToVantrel(Navigation::current(), item.detailId,
                                                                      item.jumpUrl, item.skipType);
}

void moreJump(const std::optional<QString> &target)
{
    // Only a missing target opens the filter page; a present but empty string still goes to the
    // page jump.
    if (!target) {
        if (auto *nav = Navigation::current())
            nav->push(QStringLiteral("filterpage"));
        return;
    }
    QUROMethodChannel::instance()->verificationExecuteJumpPage(Navigation::current(), *target);
}

QString webRoute(const QString &address)
{
    // The address is encoded so that its own "&" or "=" cannot split the webUrl parameter: "a
    // b&c=(1)" becomes "a%20b%26c%3D(1)".
    return Config::instance().routePrefix() + QStringLiteral("activity/web?webUrl=")
           + QString::fromLatin1(QUrl::toPercentEncoding(address, "!*'()"));
}

void openWebPage(const QString &address)
{
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(webRoute(address));
}

} // namespace SectionJumps
