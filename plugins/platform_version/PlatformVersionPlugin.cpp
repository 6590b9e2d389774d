/*
 * Answers a method call with the OS name and version. Registration binds the static handler to a
 * channel, and the handler replies through the result it owns, so no plug-in instance is needed.
 */
#include "PlatformVersionPlugin.h"

#include "MethodChannel.h"
#include "PluginRegistrar.h"

#include <QSysInfo>

void PlatformVersionPlugin::registerWithRegistrar(PluginRegistrar *registrar, const std::string &channelName)
{
    // The channel object only installs its handler; the messenger keeps it.
    MethodChannel(registrar->messenger(), channelName).setMethodCallHandler(&PlatformVersionPlugin::handle);
}

void PlatformVersionPlugin::handle(const MethodCall &call, std::unique_ptr<MethodResult> result)
{
    if (call.method == "getPlatformVersion")
        result->success(EncodableValue(platformVersion()));
    else
        result->notImplemented();
}

std::string PlatformVersionPlugin::platformVersion()
{
#if defined(Q_OS_MACOS)
    const QString prefix = QStringLiteral("macOS ");
#elif defined(Q_OS_WIN)
    const QString prefix = QStringLiteral("Windows ");
#else
    const QString prefix = QStringLiteral("Linux ");
#endif
    QString version = QSysInfo::productVersion();
    // Qt reports "unknown" when it cannot tell the product version; the kernel version then keeps
    // the text after the prefix useful.
    if (version.isEmpty() || version == QLatin1String("unknown"))
        version = QSysInfo::kernelVersion();
    return (prefix + version).toStdString();
}
