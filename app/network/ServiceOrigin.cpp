#include "network/ServiceOrigin.h"

#include "core/Config.h"

namespace serviceorigin {

namespace {

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    return -1;
}

} // namespace

bool same(const QUrl &a, const QUrl &b)
{
    if (!a.isValid() || !b.isValid() || a.host().isEmpty())
        return false;
    const QString scheme = a.scheme().toLower();
    return scheme == b.scheme().toLower() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(defaultPort(scheme)) == b.port(defaultPort(scheme));
}

bool trusted(const QUrl &url)
{
    const Config &config = Config::instance();
    return same(url, QUrl(config.apiBaseUrl)) || same(url, QUrl(config.layoutApiBaseUrl));
}

} // namespace serviceorigin
