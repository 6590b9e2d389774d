#include "shell/PlatformInfo.h"

#include "core/OperatingSystem.h"
#include "shell/Platform.h"

#include <QQuickWindow>

QString PlatformInfo::osName() const
{
    return operatingSystemName();
}

bool PlatformInfo::isDesktopApp() const
{
    return platformview::isDesktopApp;
}

bool PlatformInfo::isDeskTop() const
{
    return messagecenter::isDeskTop;
}

bool PlatformInfo::gpuEffects() const
{
    // The requested backend: graphicsApi() names the RHI's API before the
    // scene graph starts, even when the software backend was chosen.
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software")
           && QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

#include "moc_PlatformInfo.cpp"
