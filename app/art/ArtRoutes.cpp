/*
 * Sends a navigation request one of two ways: openPage() starts from the current navigation, while
 * jump() puts the configured route prefix before the path.
 */
#include "art/ArtRoutes.h"

#include "core/Config.h"
#include "shell/Navigation.h"
#include "shell/QUROMethodChannel.h"

namespace artroutes {

void openPage(const char *name, const QVariantMap &arguments)
{
    Navigation::open(Navigation::current(), QString::fromLatin1(name), arguments);
}

void jump(const QString &path)
{
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(Config::instance().routePrefix() + path);
}

} // namespace artroutes
