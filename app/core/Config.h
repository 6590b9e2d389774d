#pragma once

#include <QString>
#include <QVariantMap>

// Compiled-in service configuration (CMake cache variables). The service
// hosts (never the salt) may be replaced at start with what the host read
// from the user's settings file or --service-url; tests may replace values
// in-process through mutableInstance().
struct Config
{
    QString apiBaseUrl;        // kApiBaseUrl
    QString layoutApiBaseUrl;  // kLayoutApiBaseUrl
    QString logBeaconUrl;      // kLogBeaconUrl
    QString mallWebBaseUrl;    // kMallWebBaseUrl
    QString h5WebBaseUrl;      // kH5WebBaseUrl
    QString routeHost;         // kRouteHost
    QString signSalt;          // never logged
    QString defaultAvatarUrl;  // kDefaultAvatarUrl
    QString appDownloadUrl;    // kAppDownloadPageUrl
    QString appVersion;

    // "quro://" + routeHost + "/"
    QString routePrefix() const { return QStringLiteral("quro://") + routeHost + QLatin1Char('/'); }

    static const Config &instance();
    static Config &mutableInstance();
    // Replaces the hosts named in `hosts` ("apiBaseUrl", "layoutApiBaseUrl",
    // "logBeaconUrl", "mallWebBaseUrl", "h5WebBaseUrl", "defaultAvatarUrl",
    // "appDownloadUrl"), already checked by the host; other keys are ignored.
    static void applyServiceHosts(const QVariantMap &hosts);
};
