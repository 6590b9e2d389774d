#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>

class QTimer;

// Small helpers of the native HTTP client: emptiness tests, JSON, the URL
// rule, the system-proxy test, the cache archive and two timers.
class QURONetworkUtilsObject
{
public:
    static constexpr char kCacheFolder[] = "quroNetworkCache";

    static bool isEmptyString(const QString &value);
    static bool isEmptyMap(const QVariantMap &value);
    static bool isEmptyArray(const QVariantList &value);

    // Compact JSON of a map or list; empty for anything else.
    static QString toJsonString(const QVariant &object);
    // The map or list a JSON text holds; an invalid QVariant when it holds
    // neither.
    static QVariant jsonObject(const QByteArray &json);
    static QVariant jsonObject(const QString &json);

    // A URL is taken only when its scheme is http, https, ws or wss and it
    // names a host.
    static bool isValidUrl(const QString &url);

    // True when the system proxy settings for `url` (default: the API base)
    // name a proxy.
    static bool hasSystemProxy(const QString &url = {});

    // <cache>/quroNetworkCache/<name>.data; empty for a name that is not a
    // plain file name.
    static QString archivePath(const QString &name);
    // Writes / reads the archive on a pool thread; `done` runs on the GUI
    // thread unless `context` is gone.
    static void archiveObject(const QVariant &object, const QString &name, QObject *context,
                              std::function<void(bool ok)> done);
    static void unarchiveObject(const QString &name, QObject *context, std::function<void(const QVariant &)> done);

    // Calls `tick` every `interval` until the returned timer (a child of
    // `context`) is stopped or deleted.
    static QTimer *repeatingTimer(std::chrono::milliseconds interval, QObject *context, std::function<void()> tick);
    // Calls `tick` with the steps left (count - 1 down to 0), one per
    // `interval`, then stops and deletes the timer.
    static QTimer *countDownTimer(int count, QObject *context, std::function<void(int left)> tick,
                                  std::chrono::milliseconds interval = std::chrono::seconds(1));
};
