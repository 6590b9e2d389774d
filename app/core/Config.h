#pragma once

#include <QString>

// Compiled-in service configuration (CMake cache variables). Tests may
// replace values in-process through mutable(); the program reads no file,
// flag or environment variable for them.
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
    QString orderSmsCode;
    QString appVersion;

    // "quro://" + routeHost + "/"
    QString routePrefix() const { return QStringLiteral("quro://") + routeHost + QLatin1Char('/'); }

    static const Config &instance();
    static Config &mutableInstance();
};
