/*
 * Compares two URLs by scheme, host and effective port, so an omitted port equals its scheme's
 * default.
 */
#include "netlimits/SameOrigin.h"

#include <QUrl>

namespace {

int portOf(const QUrl &url)
{
    struct DefaultPort
    {
        const char *scheme;
        int port;
    };
    static constexpr DefaultPort kDefaults[] = {{"http", 80}, {"https", 443}, {"ws", 80}, {"wss", 443}};
    for (const DefaultPort &entry : kDefaults) {
        if (url.scheme() == QLatin1String(entry.scheme))
            return url.port(entry.port);
    }
    // Without an explicit port, another scheme yields -1, so two such URLs still match.
    return url.port();
}

} // namespace

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    if (!a.isValid() || !b.isValid() || a.host().isEmpty())
        return false;
    return a.scheme() == b.scheme() && a.host() == b.host() && portOf(a) == portOf(b);
}
