/*
 * Stateless helpers; the archive calls and the timers are the parts that work over time.
 * archiveObject() and unarchiveObject() work out the path on the calling thread, run
 * writeArchive() or readArchive() on a pool thread, and leave it to deliver() to bring the result
 * back. A name that archivePath() refuses travels on as an empty path, which both file functions
 * answer as a failure, so the callback still hears about it.
 */
#include "QURONetworkUtilsObject.h"

#include "HostApiBase.h"
#include "HostLogging.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

bool QURONetworkUtilsObject::isEmptyString(const QString &value)
{
    return value.isEmpty();
}

bool QURONetworkUtilsObject::isEmptyMap(const QVariantMap &value)
{
    return value.isEmpty();
}

bool QURONetworkUtilsObject::isEmptyArray(const QVariantList &value)
{
    return value.isEmpty();
}

QString QURONetworkUtilsObject::toJsonString(const QVariant &object)
{
    const QJsonDocument document = QJsonDocument::fromVariant(object);
    // A value that is neither a map nor a list makes a null document.
    if (document.isNull())
        return {};
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

QVariant QURONetworkUtilsObject::jsonObject(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Empty text is a parse error too. "{}" parses and gives a valid, empty map, so callers can
    // tell it from a failure by isValid().
    if (error.error != QJsonParseError::NoError)
        return {};
    if (document.isObject())
        return document.object().toVariantMap();
    if (document.isArray())
        return document.array().toVariantList();
    return {};
}

QVariant QURONetworkUtilsObject::jsonObject(const QString &json)
{
    return jsonObject(json.toUtf8());
}

bool QURONetworkUtilsObject::isValidUrl(const QString &url)
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ws"),
                                     QStringLiteral("wss")};
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && schemes.contains(parsed.scheme()) && !parsed.host().isEmpty()
           && url.startsWith(parsed.scheme() + QLatin1String("://"));
}

namespace {

QString proxyTypeName(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::HttpProxy:
        return QStringLiteral("http");
    case QNetworkProxy::HttpCachingProxy:
        return QStringLiteral("http-caching");
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("socks5");
    case QNetworkProxy::FtpCachingProxy:
        return QStringLiteral("ftp-caching");
    default:
        return QString::number(int(type));
    }
}

} // namespace

bool QURONetworkUtilsObject::hasSystemProxy(const QString &url)
{
    const QUrl target(url.isEmpty() ? kApiBaseUrl() : url);
    // The lookup runs on the calling thread and can take a while, depending on the system's proxy
    // setup.
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(target));
    for (const QNetworkProxy &proxy : proxies) {
        // A direct connection is listed as a NoProxy entry, so a non-empty list alone does not
        // mean that a proxy is set.
        if (proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy)
            continue;
        qCInfo(lcHostNet).noquote() << QStringLiteral("host=%1").arg(proxy.hostName());
        qCInfo(lcHostNet).noquote() << QStringLiteral("port=%1").arg(proxy.port());
        qCInfo(lcHostNet).noquote() << QStringLiteral("type=%1").arg(proxyTypeName(proxy.type()));
        return true;
    }
    return false;
}

QString QURONetworkUtilsObject::archivePath(const QString &name)
{
    // Refusing separators and a leading dot keeps the result inside the cache folder, as ".."
    // could otherwise climb out of it.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/')
           + QLatin1String(kCacheFolder) + QLatin1Char('/') + name + QLatin1String(".data");
}

namespace {

// Hands the result of a pool task to `done` through the event loop of the calling thread. The
// watcher belongs to that thread, so calls must come from the GUI thread for `done` to run there.
template <typename T, typename Done>
void deliver(QFuture<T> future, QObject *context, Done done)
{
    // The watcher lives on the GUI thread, so `done` runs there.
    auto *watcher = new QFutureWatcher<T>;
    QPointer<QObject> guard(context);
    // A guard that is null may mean that no context was given or that it has been destroyed. Only
    // the second case must suppress `done`, so the first is remembered here.
    const bool hasContext = context != nullptr;
    QObject::connect(watcher, &QFutureWatcher<T>::finished, watcher,
                     [watcher, guard, hasContext, done = std::move(done)] {
                         if ((!hasContext || guard) && done)
                             done(watcher->result());
                         // Deletion is deferred because this lambda runs from the watcher's own
                         // signal. It also happens when `done` was skipped.
                         watcher->deleteLater();
                     });
    // Set after the connection is made, so that a task which finishes at once is still reported.
    watcher->setFuture(future);
}

bool writeArchive(const QVariant &object, const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed write
    // leaves the previous archive as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    // The stream version must match the one in readArchive(); fixing it keeps the format the same
    // when the Qt version changes.
    out.setVersion(QDataStream::Qt_6_4);
    out << object;
    // commit() is reached only if the stream had no error; otherwise the destructor discards the
    // temporary file.
    return out.status() == QDataStream::Ok && file.commit();
}

QVariant readArchive(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    QVariant object;
    in >> object;
    // A damaged archive gives an invalid QVariant, just as a missing one does.
    return in.status() == QDataStream::Ok ? object : QVariant();
}

} // namespace

void QURONetworkUtilsObject::archiveObject(const QVariant &object, const QString &name, QObject *context,
                                           std::function<void(bool)> done)
{
    const QString path = archivePath(name);
    deliver(QtConcurrent::run([object, path] { return writeArchive(object, path); }), context, std::move(done));
}

void QURONetworkUtilsObject::unarchiveObject(const QString &name, QObject *context,
                                             std::function<void(const QVariant &)> done)
{
    const QString path = archivePath(name);
    deliver(QtConcurrent::run([path] { return readArchive(path); }), context, std::move(done));
}

QTimer *QURONetworkUtilsObject::repeatingTimer(std::chrono::milliseconds interval, QObject *context,
                                               std::function<void()> tick)
{
    // The timer dies with `context`; with a null context the caller has to delete it.
    auto *timer = new QTimer(context);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, timer, [tick = std::move(tick)] { tick(); });
    timer->start();
    return timer;
}

QTimer *QURONetworkUtilsObject::countDownTimer(int count, QObject *context, std::function<void(int)> tick,
                                               std::chrono::milliseconds interval)
{
    auto *timer = new QTimer(context);
    timer->setInterval(interval);
    // The lambda is not mutable, so the count lives behind a pointer that it can write through.
    auto left = std::make_shared<int>(count);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, left, tick = std::move(tick)] {
        *left -= 1;
        // A count of 3 ticks with 2, 1 and 0. The timer is stopped before the last tick, and
        // deleteLater() keeps it alive until this lambda has returned.
        if (*left <= 0) {
            timer->stop();
            timer->deleteLater();
        }
        tick(std::max(*left, 0));
    });
    // With a count of 0 or less `tick` is never called, and the returned timer is already due for
    // deletion. Callers must not hold the raw pointer past the end of the countdown.
    if (count > 0)
        timer->start();
    else
        timer->deleteLater();
    return timer;
}
