/*
 * Builds one process-wide configuration from compile-time macros and lets selected hosts be
 * overwritten by name. Both accessors return the same object, so an override is visible to every
 * holder of a reference.
 */
#include "core/Config.h"

#include "core/ResetRegistry.h"

#include "ConfigValues.h"

#include <array>
#include <utility>

namespace {
using HostMember = std::pair<const char *, QString Config::*>;

// Pairs each accepted key with the member it sets. routeHost, signSalt and appVersion are left out
// on purpose of the table's use: applyServiceHosts can't reach what is not listed.
constexpr std::array kServiceHosts{
    HostMember{"apiBaseUrl", &Config::apiBaseUrl},
    HostMember{"layoutApiBaseUrl", &Config::layoutApiBaseUrl},
    HostMember{"logBeaconUrl", &Config::logBeaconUrl},
    HostMember{"mallWebBaseUrl", &Config::mallWebBaseUrl},
    HostMember{"h5WebBaseUrl", &Config::h5WebBaseUrl},
    HostMember{"defaultAvatarUrl", &Config::defaultAvatarUrl},
    HostMember{"appDownloadUrl", &Config::appDownloadUrl},
};

Config makeCompiled()
{
    Config c;
    c.apiBaseUrl = QStringLiteral(ZURMA_API_BASE_URL);
    c.layoutApiBaseUrl = QStringLiteral(ZURMA_LAYOUT_API_BASE_URL);
    c.logBeaconUrl = QStringLiteral(ZURMA_LOG_BEACON_URL);
    c.mallWebBaseUrl = QStringLiteral(ZURMA_MALL_WEB_BASE_URL);
    c.h5WebBaseUrl = QStringLiteral(ZURMA_H5_WEB_BASE_URL);
    c.routeHost = QStringLiteral(ZURMA_ROUTE_HOST);
    c.signSalt = QStringLiteral(ZURMA_SIGN_SALT);
    c.defaultAvatarUrl = QStringLiteral(ZURMA_DEFAULT_AVATAR_URL);
    c.appDownloadUrl = QStringLiteral(ZURMA_APP_DOWNLOAD_URL);
    c.appVersion = QStringLiteral(ZURMA_APP_VERSION);
    return c;
}
} // namespace

Config &Config::mutableInstance()
{
    // The lambda runs once, on first use, so the reset action is registered a single time. A reset
    // assigns into the same object: references stay valid, but applied hosts return to their
    // compiled values.
    static Config &config = [] () -> Config & {
        static Config compiled = makeCompiled();
        ResetRegistry::add([] { compiled = makeCompiled(); });
        return compiled;
    }();
    return config;
}

const Config &Config::instance()
{
    return mutableInstance();
}

void Config::applyServiceHosts(const QVariantMap &hosts)
{
    Config &config = mutableInstance();
    for (const auto &[key, member] : kServiceHosts) {
        // Keys missing from the map leave their member alone; a key that is present replaces it,
        // even with an empty text.
        const auto found = hosts.find(QString::fromLatin1(key));
        if (found != hosts.end())
            config.*member = found->toString();
    }
}
