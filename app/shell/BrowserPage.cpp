/*
 * Sends a web address to the host as an "openH5" call on the desktop channel, wrapped as {"body":
 * {"url": url}}.
 */
#include "shell/BrowserPage.h"

#include "core/Logging.h"
#include "shell/ChannelValues.h"
#include "shell/OverlayCenter.h"

#include "Engine.h"
#include "MethodChannel.h"

#include <QVariantMap>

namespace BrowserPage {

bool open(const QString &url)
{
    Engine *engine = Engine::current();
    if (url.isEmpty() || !engine)
        return false;
    const QVariantMap arguments{{QStringLiteral("body"), QVariantMap{{QStringLiteral("url"), url}}}};
    MethodChannel channel(engine->appMessenger(), OverlayCenter::kDesktopChannel);
    channel.invokeMethod("openH5", channelvalues::fromVariant(arguments),
                         {.onNotImplemented = [] {
                             qCWarning(lcShell) << "the host does not open web pages in the browser";
                         }});
    // True means only that the call was made; a host without "openH5" shows up in the log through
    // onNotImplemented, not in this result.
    return true;
}

} // namespace BrowserPage
