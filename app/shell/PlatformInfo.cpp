#include "shell/PlatformInfo.h"

#include "core/OperatingSystem.h"
#include "shell/Platform.h"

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
