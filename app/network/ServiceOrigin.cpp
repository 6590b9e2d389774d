/*
 * Answers whether a URL shares its origin with either configured base URL, reading the
 * configuration anew on each call.
 */
#include "network/ServiceOrigin.h"

#include "core/Config.h"
#include "netlimits/SameOrigin.h"

namespace serviceorigin {

bool trusted(const QUrl &url)
{
    const Config &config = Config::instance();
    return sameOrigin(url, QUrl(config.apiBaseUrl)) || sameOrigin(url, QUrl(config.layoutApiBaseUrl));
}

} // namespace serviceorigin
