/*
 * Sends the app's HTTP requests through one shared client. The static entry points fill a Call and
 * hand it to send(), which places the parameters in the query and body, stamps the headers and
 * ties the network reply to a promise. finish() turns that reply into a response or an empty
 * HttpReply, and reportFailure() tells the user and the log unless the call is quiet. The transfer
 * time-out and token sources live on the shared client and are read at each send.
 */
#include "network/QURODioNetWorkRequest.h"

#include "core/Config.h"
#include "core/LoadingOverlay.h"
#include "core/Logging.h"
#include "core/ResetRegistry.h"
#include "core/JsonText.h"
#include "core/OperatingSystem.h"
#include "netlimits/BoundedNetworkAccessManager.h"
#include "network/QUROPackageInfo.h"
#include "network/RequestSigner.h"
#include "network/ServiceOrigin.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QUrl>

namespace {

const QString kToastSignIn = QStringLiteral("请先登录");
const QString kToastBusy = QStringLiteral("服务器繁忙");

// Parameters that stay out of the query: proxies and access logs keep URLs.
// The body carries them and the sign covers them.
constexpr const char *kBodyOnlyKeys[] = {"userPwd", "smsCode"};

Json queryParams(const Json &params)
{
    if (!params.is_object())
        return params;
    // Works on a copy, since the body and sign still need the full set: {"phone": "1", "smsCode":
    // "2"} leaves only "phone" for the query. Erasing an absent key does nothing.
    Json visible = params;
    for (const char *key : kBodyOnlyKeys)
        visible.erase(key);
    return visible;
}

QUrl withQuery(const QString &url, const Json &params)
{
    const QByteArray query = RequestSigner::query(queryParams(params));
    if (query.isEmpty())
        return QUrl(url);
    // An address may bring its own query: "u?a=1" with "b=2" becomes "u?a=1&b=2", while "u"
    // becomes "u?b=2".
    const QChar separator = url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return QUrl(url + separator + QString::fromLatin1(query));
}

// The address without its query: parameters may carry personal values.
QString logAddress(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}

// Undecodable bytes give null and not an error, so a 2xx reply that is not JSON still succeeds,
// with null data.
Json decodeBody(const QByteArray &bytes)
{
    auto data = jsontext::parse(std::string_view(bytes.constData(), size_t(bytes.size())));
    return data ? std::move(*data) : Json();
}

// setRawHeader() removes a header whose value is a null array; an empty
// value (the signed-out "token") must still go out, so it is never null.
QByteArray headerValue(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    return bytes.isNull() ? QByteArray("") : bytes;
}

// Returns -1 when there is no integer "result"; the text "401" also gives -1.
int errorResult(const Json &body)
{
    if (!body.is_object())
        return -1;
    const auto it = body.find("result");
    return it != body.end() && it->is_number_integer() ? it->get<int>() : -1;
}

} // namespace

QURODioNetWorkRequest::QURODioNetWorkRequest()
    : m_manager(new BoundedNetworkAccessManager(kMaxBodyBytes, this))
{
    m_manager->setDeadline(kDefaultDeadline);
}

QURODioNetWorkRequest *QURODioNetWorkRequest::instance()
{
    static auto *client = [] {
        auto *created = new QURODioNetWorkRequest;
        // A reset drops the overriding token source but keeps the default one, which the session
        // installs only when it is created.
        ResetRegistry::add([created] {
            created->m_timeout = kDefaultTimeout;
            created->m_manager->setDeadline(kDefaultDeadline);
            created->m_tokenSource = {};
        });
        return created;
    }();
    return client;
}

void QURODioNetWorkRequest::setDeadline(std::chrono::milliseconds deadline)
{
    m_manager->setDeadline(deadline);
}

QNetworkAccessManager *QURODioNetWorkRequest::manager() const
{
    return m_manager;
}

void QURODioNetWorkRequest::setTokenSource(std::function<QString()> source)
{
    m_tokenSource = std::move(source);
}

void QURODioNetWorkRequest::setDefaultTokenSource(std::function<QString()> source)
{
    m_defaultTokenSource = std::move(source);
}

QFuture<HttpReply> QURODioNetWorkRequest::POST_RequestForResponse(const QString &path, const Json &params,
                                                                  const HttpHeaders &headers,
                                                                  bool showLoading)
{
    return instance()->send({"POST", Config::instance().apiBaseUrl + path, params, headers, showLoading});
}

QFuture<HttpReply> QURODioNetWorkRequest::GET_RequestWithFullPath(const QString &url, const Json &params,
                                                                  const HttpHeaders &headers)
{
    // The omitted Call fields keep their defaults, so this shows the overlay and reports errors,
    // as do the full-path POST and PUT.
    return instance()->send({"GET", url, params, headers});
}

QFuture<HttpReply> QURODioNetWorkRequest::POST_RequestWithFullPath(const QString &url, const Json &params)
{
    return instance()->send({"POST", url, params, {}});
}

QFuture<HttpReply> QURODioNetWorkRequest::put(const QString &url, const Json &params)
{
    return instance()->send({"PUT", url, params, {}});
}

QFuture<HttpReply> QURODioNetWorkRequest::report(const QString &url)
{
    // Both flags are off: no overlay, no toast, no log line and no requestFinished signal.
    return instance()->send({"GET", url, Json(), {}, false, false});
}

QFuture<HttpReply> QURODioNetWorkRequest::postQuietly(const QString &path, const Json &params)
{
    return instance()->send({"POST", Config::instance().apiBaseUrl + path, params, {}, false, false});
}

// The token and sign are the service's: another origin (a beacon host, say)
// gets neither.
void QURODioNetWorkRequest::stampHeaders(HttpHeaders &headers, const QUrl &url, const Json &params) const
{
    if (serviceorigin::trusted(url)) {
        headers.insert(QStringLiteral("sign"), RequestSigner::sign(params, Config::instance().signSalt));
        // Asked at every request, so a token changed by signing in applies from the next one.
        // Without a source the header still goes out, empty.
        const auto &source = m_tokenSource ? m_tokenSource : m_defaultTokenSource;
        headers.insert(QStringLiteral("token"), source ? source() : QString());
    }
    // insert() replaces, so these values win over a caller's header of the same name.
    headers.insert(QStringLiteral("appOs"), operatingSystemName());
    headers.insert(QStringLiteral("appName"), QString::fromLatin1(kAppName));
    headers.insert(QStringLiteral("appversion"), QUROPackageInfo::instance()->version());
}

QFuture<HttpReply> QURODioNetWorkRequest::send(Call call)
{
    // Shared with the finished handler, which runs after this function has returned.
    auto promise = std::make_shared<QPromise<HttpReply>>();
    promise->start();
    QFuture<HttpReply> future = promise->future();

    QNetworkRequest request(withQuery(call.url, call.params));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    request.setTransferTimeout(int(m_timeout.count()));
    // Paired with dismiss() in finish(), which tests the same flag; leaving between the two would
    // keep the overlay on screen.
    if (call.showLoading)
        LoadingOverlay::instance()->show();

    // Must come before the loop that copies the headers into the request. It gets the full
    // parameters, not the reduced query set, so the sign matches the body.
    stampHeaders(call.headers, request.url(), call.params);
    for (auto it = call.headers.cbegin(); it != call.headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), headerValue(it.value()));
    if (call.handleErrors)
        qCInfo(lcNet).noquote() << "请求：" << call.method << logAddress(request.url());

    // Null parameters dump as "null", so even a plain GET has a four-byte body.
    const QByteArray body = QByteArray::fromStdString(call.params.dump());
    QNetworkReply *reply = m_manager->sendCustomRequest(request, call.method, body);
    // The call is captured by value because the parameter is gone by the time the reply ends.
    // deleteLater() is used because this runs inside the reply's own signal and finish() still
    // reads from it.
    connect(reply, &QNetworkReply::finished, this, [this, reply, call, promise] {
        reply->deleteLater();
        finish(reply, call, *promise);
    });
    return future;
}

void QURODioNetWorkRequest::finish(QNetworkReply *reply, const Call &call, QPromise<HttpReply> &promise)
{
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // 0 means no HTTP status arrived, as when the connection failed; it can never pass the 2xx
    // test below.
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    // A compressed body is counted after decompression: read one byte past
    // the limit to tell.
    const QByteArray bytes = reply->isOpen() ? reply->read(kMaxBodyBytes + 1) : QByteArray();
    // A body of exactly kMaxBodyBytes passes and one byte more fails. The second test catches
    // replies for which the manager itself recorded an excess. Either way the partial body is
    // dropped, not decoded.
    const bool oversized = bytes.size() > kMaxBodyBytes || BoundedNetworkAccessManager::exceededLimit(reply);
    HttpResponse response{status, oversized ? Json() : decodeBody(bytes)};
    if (call.showLoading)
        LoadingOverlay::instance()->dismiss();

    // The error code alone is not enough: a redirect that was not followed can end with NoError
    // and status 302, and an oversized body can come with status 200.
    const bool success = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299
                         && !oversized;
    if (success) {
        if (call.handleErrors)
            qCInfo(lcNet).noquote() << "响应：" << status << logAddress(reply->url());
        promise.addResult(HttpReply(std::move(response)));
    } else {
        // The toast is up before the promise completes, so callers that receive an empty reply
        // need not show anything.
        if (call.handleErrors)
            reportFailure(call, reply, response.data, oversized);
        promise.addResult(HttpReply());
    }
    promise.finish();
    // Emitted last, so slots find the request's future already finished.
    if (call.handleErrors)
        emit requestFinished(success);
}

void QURODioNetWorkRequest::reportFailure(const Call &call, QNetworkReply *reply, const Json &body,
                                          bool oversized) const
{
    // The "result" in the JSON body decides, not the HTTP status: a 401 without a readable body
    // shows the busy toast.
    LoadingOverlay::instance()->showToast(errorResult(body) == 401 ? kToastSignIn : kToastBusy);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Gives "HTTP 502" when a status arrived, otherwise the name of the network error, such as
    // "HostNotFoundError".
    QString reason = status.isValid() ? QStringLiteral("HTTP %1").arg(status.toInt())
                                      : QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>()
                                                                .valueToKey(reply->error()));
    // These causes replace the status text, because a reply cut short may already have status 200
    // and "HTTP 200" would hide why it failed. Size is named first when both apply.
    if (oversized)
        reason = QStringLiteral("body over %1 bytes").arg(kMaxBodyBytes);
    else if (BoundedNetworkAccessManager::pastDeadline(reply))
        reason = QStringLiteral("no complete answer within %1 ms").arg(m_manager->deadline().count());
    qCWarning(lcNet).noquote() << "请求出错：" << call.method << logAddress(reply->url()) << reason;
}

#include "moc_QURODioNetWorkRequest.cpp"
