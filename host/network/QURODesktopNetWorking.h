#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>

// The native window's service client: JSON POSTs to the main API host with
// the "sign" and "token" headers. One process-wide instance.
class QURODesktopNetWorking
{
public:
    using Success = std::function<void(const QVariantMap &reply)>; // the whole reply map; its "body" holds the payload
    using Failure = std::function<void(const QString &error)>;

    // Every request gives up after this long without progress.
    static constexpr std::chrono::seconds kTimeout{5};

    static QURODesktopNetWorking *instance();

    // POST with JSON body to baseUrl + path, headers "sign": "sign" and
    // "token": the user's token. Callbacks run on the GUI thread and are
    // dropped when `context` is destroyed first. A reply that is not a JSON
    // object is a failure.
    void request(const QString &path, const QVariantMap &params, QObject *context, Success success,
                 Failure failure);

    void setBaseUrl(const QString &baseUrl); // tests point it at the local service
    QString baseUrl() const; // the compiled-in API host by default

private:
    QURODesktopNetWorking();

    QString m_baseUrl;
};
