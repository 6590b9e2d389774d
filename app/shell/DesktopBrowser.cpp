/*
 * Passes a web address to the host over the desktop channel and returns without waiting for the
 * outcome.
 */
#include "shell/DesktopBrowser.h"

#include "core/Logging.h"
#include "ChannelValues.h"
#include "shell/OverlayCenter.h"

#include "Engine.h"
#include "MethodChannel.h"

bool DesktopBrowser::open(const QString &url)
{
    Engine *engine = Engine::current();
    // Checked before a channel is built, because the messenger comes from the engine; an empty
    // address sends nothing.
    if (url.isEmpty() || !engine)
        return false;
    // The address may carry the session token: it is handed over, never logged.
    const QVariantMap arguments{{QStringLiteral("body"), QVariantMap{{QStringLiteral("url"), url}}}};
    MethodChannel channel(engine->appMessenger(), OverlayCenter::kDesktopChannel);
    // The host finds the address one level down, as body.url, so both map levels must stay.
    channel.invokeMethod("openH5", channelvalues::fromVariant(arguments),
                         {.onNotImplemented = [] {
                             qCWarning(lcShell) << "the host does not open web pages in the browser";
                         }});
    return true;
}
