#include "art/ArtRoutes.h"

#include "core/Config.h"
#include "shell/Navigator.h"
#include "shell/QUROMethodChannel.h"
#include "uisection/SectionJumps.h"
#include "uisection/SectionRouteJump.h"

namespace artroutes {

void openPage(const char *name, const QVariantMap &arguments)
{
    SectionRouteJump::openRoute(QString::fromLatin1(name), arguments);
}

void jump(const QString &path)
{
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(Config::instance().routePrefix() + path);
}

void goBack()
{
    Navigator *navigator = SectionJumps::navigator();
    if (navigator && navigator->canPop())
        navigator->pop();
    else
        QUROMethodChannel::instance()->popVantrelPages();
}

} // namespace artroutes
