#pragma once

#include "netlimits/BoundedNetworkAccessManager.h"
#include "network/HttpResponse.h"

#include <QFuture>
#include <QObject>

#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
template <class T>
class QPromise;

// The one HTTP client of the app. Every request carries the signed header
// set ("sign", "token", "appOs", "appName", "appversion"), stamped just
// before it leaves, and its parameters twice: as the URL query and as the
// JSON body ("null" when absent), GET included. Parameters are a JSON object
// or null; its member order is the query and sign order. The password digest
// and verification codes go in the body only.
//
// Requests complete on the GUI thread with the response (status 2xx), or with
// nothing after a transport or HTTP error, which this layer has already shown
// as a toast ("请先登录" for a 401 body with "result" 401, else "服务器繁忙").
// Continue with async::then(future, owner, ...).
//
// Limits: a body over kMaxBodyBytes or nested deeper than 64 levels is not
// read (a reply past the size limit fails, a too deep one reads as null
// data); every request, the beacon included, ends after the transfer time-out
// without bytes or after the deadline, whichever comes first. Redirects are
// followed within the same origin only.
class QURODioNetWorkRequest : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kAppName = "com.zurmatv.app.vantrel";
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};
    static constexpr std::chrono::milliseconds kDefaultDeadline = BoundedNetworkAccessManager::kServiceReplyDeadline;
    static constexpr qint64 kMaxBodyBytes = BoundedNetworkAccessManager::kServiceReplyBytes;

    static QURODioNetWorkRequest *instance();

    // POST to the API base + path (plain concatenation).
    static QFuture<HttpReply> POST_RequestForResponse(const QString &path, const Json &params = Json(),
                                                      const HttpHeaders &headers = {},
                                                      bool showLoading = true);
    static QFuture<HttpReply> GET_RequestWithFullPath(const QString &url, const Json &params = Json(),
                                                      const HttpHeaders &headers = {});
    static QFuture<HttpReply> POST_RequestWithFullPath(const QString &url, const Json &params = Json());
    static QFuture<HttpReply> put(const QString &url, const Json &params = Json());
    // The beacon: GET without overlay or error handling.
    static QFuture<HttpReply> report(const QString &url);
    // POST to the API base + path that nobody waits on (sign-out's notice to
    // the service): no overlay, and a failure shows nothing.
    static QFuture<HttpReply> postQuietly(const QString &path, const Json &params = Json());

    // Longest wait for the next bytes, and for the whole answer.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    void setDeadline(std::chrono::milliseconds deadline);
    // Where the "token" header comes from. The session installs itself as
    // the default source when it is created; setTokenSource() overrides it
    // (an empty function returns to the default). Without either, empty.
    void setTokenSource(std::function<QString()> source);
    void setDefaultTokenSource(std::function<QString()> source);
    QNetworkAccessManager *manager() const;

signals:
    // A request (the beacon aside) ended: answered with 2xx or not.
    void requestFinished(bool answered);

private:
    struct Call
    {
        QByteArray method;
        QString url;
        Json params;
        HttpHeaders headers;
        bool showLoading = true;
        bool handleErrors = true;
    };

    QURODioNetWorkRequest();
    QFuture<HttpReply> send(Call call);
    void stampHeaders(HttpHeaders &headers, const QUrl &url, const Json &params) const;
    void finish(QNetworkReply *reply, const Call &call, QPromise<HttpReply> &promise);
    void reportFailure(const Call &call, QNetworkReply *reply, const Json &body, bool oversized) const;

    BoundedNetworkAccessManager *m_manager;
    std::chrono::milliseconds m_timeout = kDefaultTimeout;
    std::function<QString()> m_tokenSource;
    std::function<QString()> m_defaultTokenSource;
};
