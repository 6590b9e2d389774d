/*
 * Reads the base from the config on each call; "list" and "/list" give the same address.
 */
#include "network/NetEnvManager.h"

#include "core/Config.h"

QString NetEnvManager::getUrlByPath(const QString &path)
{
    const QString &base = Config::instance().layoutApiBaseUrl;
    return path.startsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path;
}
