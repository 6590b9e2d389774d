/*
 * Picks the name at compile time; Android is tested before Linux because Qt defines Q_OS_LINUX on
 * Android too.
 */
#include "core/OperatingSystem.h"

#include <QSysInfo>

QString operatingSystemName()
{
#if defined(Q_OS_ANDROID)
    return QStringLiteral("android");
#elif defined(Q_OS_IOS)
    return QStringLiteral("ios");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QSysInfo::kernelType().toLower();
#endif
}
