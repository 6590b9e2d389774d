/*
 * Carries each HTTP request from its arguments to one callback. The public request methods check
 * their input and fill a shared Call, start picks the network object and its TLS settings, send
 * issues the request and connects the signals, and finish reads the outcome. finish first offers a
 * failed reply to retryUntrusted, which may run send a second time with the same Call, and only
 * then reports. Input errors skip this path and go through failLater. The network objects share
 * one cookie jar, and the Call lives as long as a reply's connections hold it.
 */
#include "QURONetworkManager.h"

#include "DownloadFileName.h"
#include "HostApiBase.h"
#include "HostLogging.h"
#include "MultipartBody.h"
#include "QURONetworkUtilsObject.h"
#include "netlimits/BoundedNetworkAccessManager.h"
#include "netlimits/JsonDepth.h"
#include "netlimits/SameOrigin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Cookies are shared by every network object of the manager; a cookie jar
// with a public delete-all.
class SharedCookieJar : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    void clear() { setAllCookies({}); }
};

// Nested maps and lists are written as JSON, since toString gives an empty string for them.
// Queries, form bodies and header values all take their text from here.
QString valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantList)
        return QURONetworkUtilsObject::toJsonString(value);
    return value.toString();
}

// Joins the pairs in the map's key order. Key and value are percent-encoded separately, so a "&"
// or "=" inside a value cannot start a new pair: {"a": "1&2", "b": 3} gives "a=1%262&b=3".
QByteArray formEncoded(const QVariantMap &params)
{
    QByteArray out;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(valueText(it.value()));
    }
    return out;
}

QUrl withQuery(QUrl url, const QVariantMap &params)
{
    if (params.isEmpty())
        return url;
    // A query already in the URL is kept, in encoded form, and the parameters are appended: "?x=1"
    // with {"y": 2} becomes "?x=1&y=2". Both halves are encoded by then, hence the strict mode
    // below, which takes the text as it stands.
    QString query = url.query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        query += QLatin1Char('&');
    query += QString::fromLatin1(formEncoded(params));
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

// JSON nested deeper than the limit is not read as JSON: the raw bytes.
QVariant decodedBody(const QByteArray &bytes)
{
    // The nesting depth is checked before the parser sees the bytes, so deep input never reaches
    // it. An empty or blank body also comes back as bytes.
    if (bytes.trimmed().isEmpty() || jsondepth::nestsDeeperThan(std::string_view(bytes.constData(), size_t(bytes.size()))))
        return bytes;
    const QVariant json = QURONetworkUtilsObject::jsonObject(bytes);
    // Text that does not parse is still a success; the caller tells the cases apart by the type of
    // the variant.
    return json.isValid() ? json : QVariant(bytes);
}

bool isUntrustedCertificate(const QList<QSslError> &errors)
{
    // One trust error in the list is enough, whatever else is there. A list holding only other
    // errors, such as an expired certificate or a wrong host name, gives false, and the request is
    // not sent again.
    for (const QSslError &error : errors) {
        switch (error.error()) {
        case QSslError::CertificateUntrusted:
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool contentTypeAccepted(const QNetworkReply *reply)
{
    const QString header = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    // Parameters and letter case do not count: "Text/HTML; charset=utf-8" is compared as
    // "text/html". A reply that names no type is accepted.
    const QString type = header.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    if (type.isEmpty())
        return true;
    for (const QString &accepted : QURONetworkManager::acceptableContentTypes()) {
        if (accepted == type)
            return true;
        if (accepted.endsWith(QLatin1String("/*")) && type.startsWith(accepted.chopped(1)))
            return true;
    }
    return false;
}

QString defaultCertificateFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/certs");
}

} // namespace

// One request as it was asked for, so that it can be sent again.
struct QURONetworkManager::Call
{
    QByteArray verb;
    QNetworkRequest request;
    // Sends the request on a network object (a fresh body every time).
    std::function<QNetworkReply *(QNetworkAccessManager *, const QNetworkRequest &)> issue;
    // Set by start when certificates apply to the target; send then also checks the chain the
    // server presents.
    bool pinned = false;
    // Limits the repeat after a trust error to one.
    bool retried = false;
    QString abortReason; // set when the client itself stops the reply
    // Gathered while a reply runs, because the reply's error code alone does not tell an untrusted
    // certificate from other handshake failures.
    QList<QSslError> sslErrors;

    // Tells a call made without a context from one whose context has been destroyed, as `context`
    // is null in both cases. Only the second drops its callbacks.
    bool hasContext = false;
    QPointer<QObject> context;
    Success success;
    Failure failure;
    Progress progress;

    // Downloads only.
    DownloadSuccess downloadSuccess;
    QString folder;
    QString fileName;
    // Null until the first data of a 2xx answer, or until the end if the body is empty. QSaveFile
    // writes to a temporary file and puts it under the final name on commit.
    std::unique_ptr<QSaveFile> file;

    bool alive() const { return !hasContext || context; }

    // Opens the temporary file the download is written to.
    bool openFile(const QNetworkReply *reply)
    {
        // A name from the caller wins. Otherwise it is derived from the reply, which is why the
        // file cannot be opened before the response headers are in.
        const QString name = fileName.isEmpty()
                                 ? DownloadFileName::suggested(reply->rawHeader("Content-Disposition"), reply->url())
                                 : fileName;
        file = std::make_unique<QSaveFile>(folder + QLatin1Char('/') + name);
        if (file->open(QIODevice::WriteOnly))
            return true;
        // Kept in the call because the caller may abort the reply next, and the reply's own error
        // would then only say that it was cancelled.
        abortReason = QStringLiteral("cannot write the downloaded file ") + file->fileName();
        return false;
    }
};

QURONetworkManager::QURONetworkManager()
    : m_certificateFolder(defaultCertificateFolder())
    , m_cookies(new SharedCookieJar(this))
{
    // makeNetwork hands out the cookie jar, so the jar has to exist by now; the initialiser list
    // creates it.
    m_network = makeNetwork();
    // Pinned requests have a connection pool of their own, so none of them reuses a connection
    // that was opened under the system's trust.
    m_pinnedNetwork = makeNetwork();
}

QURONetworkManager::~QURONetworkManager() = default;

QURONetworkManager *QURONetworkManager::instance()
{
    // Created on first use and never deleted, so it outlasts every static object that might still
    // call it at exit.
    static auto *manager = new QURONetworkManager;
    return manager;
}

QString QURONetworkManager::version()
{
    return QStringLiteral("1.0.5");
}

const QStringList &QURONetworkManager::acceptableContentTypes()
{
    static const QStringList types{
        QStringLiteral("text/html"),         QStringLiteral("application/json"),
        QStringLiteral("application/vnd.api+json"), QStringLiteral("text/json"),
        QStringLiteral("text/plain"),        QStringLiteral("text/javascript"),
        QStringLiteral("text/xml"),          QStringLiteral("image/*"),
        QStringLiteral("video/*"),           QStringLiteral("multipart/form-data"),
        QStringLiteral("application/octet-stream"), QStringLiteral("application/zip"),
        QStringLiteral("application/gzip"),  QStringLiteral("application/rar"),
    };
    return types;
}

QNetworkAccessManager *QURONetworkManager::makeNetwork()
{
    auto *network = new BoundedNetworkAccessManager(kMaxBodyBytes, this);
    network->setDeadline(m_deadline);
    // This call makes the network object the jar's parent. Without the next line, deleting the
    // short-lived object of a retry would delete the jar that the others still use.
    network->setCookieJar(m_cookies);
    m_cookies->setParent(this); // shared: the network object must not own it
    return network;
}

void QURONetworkManager::setRequestBaseUrl(BaseUrlBlock block)
{
    m_baseUrlBlock = std::move(block);
}

void QURONetworkManager::setCommonRequestHeader(const QVariantMap &headers)
{
    m_commonHeaders = headers;
}

void QURONetworkManager::setCommonRequestTimeout(double seconds)
{
    // The common time-out can therefore be replaced once set, but not switched off again.
    if (seconds > 0)
        m_commonTimeout = seconds;
}

void QURONetworkManager::setReplyDeadline(std::chrono::milliseconds deadline)
{
    m_deadline = deadline;
    // The network object of a retry in progress is a direct child as well, so it is reached along
    // with the two permanent ones.
    for (auto *network : findChildren<BoundedNetworkAccessManager *>(Qt::FindDirectChildrenOnly))
        network->setDeadline(deadline);
}

void QURONetworkManager::setDebugEnabled(bool enabled)
{
    m_debug = enabled;
}

void QURONetworkManager::setCertificateFolder(const QString &folder)
{
    m_certificateFolder = folder.isEmpty() ? defaultCertificateFolder() : folder;
    // Connections made under the old certificates must not be reused.
    m_pinnedNetwork->clearConnectionCache();
}

void QURONetworkManager::clearCookies()
{
    // The cast holds because the constructor is the only place that sets m_cookies, and it creates
    // a SharedCookieJar.
    static_cast<SharedCookieJar *>(m_cookies)->clear();
}

QString QURONetworkManager::baseUrl() const
{
    // The block is asked on every call, so the base may change between requests, and the pinned
    // origin changes with it. An empty answer falls back to the compiled-in host.
    if (m_baseUrlBlock) {
        const QString base = m_baseUrlBlock();
        if (!base.isEmpty())
            return base;
    }
    return kApiBaseUrl();
}

QUrl QURONetworkManager::completeUrl(const QString &path) const
{
    if (path.isEmpty())
        return {};
    if (QURONetworkUtilsObject::isValidUrl(path))
        return QUrl(path);
    QString base = baseUrl();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString tail = path;
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    const QString joined = base + QLatin1Char('/') + tail;
    return QURONetworkUtilsObject::isValidUrl(joined) ? QUrl(joined) : QUrl();
}

QMap<QByteArray, QByteArray> QURONetworkManager::mergedHeaders(const QVariantMap &own) const
{
    // A line break would end the header and start another: such a header
    // is left out.
    const auto safe = [](const QByteArray &text) {
        return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
    };
    QMap<QByteArray, QByteArray> headers;
    // The common headers go in first, so that the request's own replace them on insert. With a
    // common "token" of "a" and an own "token" containing a line break, no "token" header is sent
    // at all.
    for (const QVariantMap *source : {&m_commonHeaders, &own}) {
        for (auto it = source->cbegin(); it != source->cend(); ++it) {
            const QByteArray name = it.key().toUtf8();
            const QByteArray value = valueText(it.value()).toUtf8();
            if (name.isEmpty() || !safe(name))
                continue;
            if (safe(value))
                headers.insert(name, value);
            else
                headers.remove(name); // nor the common value it was meant to replace
        }
    }
    return headers;
}

std::chrono::milliseconds QURONetworkManager::effectiveTimeout(double requestSeconds) const
{
    return timeoutFor(requestSeconds, m_commonTimeout);
}

std::chrono::milliseconds QURONetworkManager::timeoutFor(double requestSeconds, double commonSeconds)
{
    using namespace std::chrono;
    // A request value of 2.5 gives 2500 ms whatever the common value is; 0 with a common value of
    // 8 gives 8000 ms; 0 and 0 give the default.
    const double seconds = requestSeconds > 0 ? requestSeconds : commonSeconds;
    if (seconds > 0)
        return duration_cast<milliseconds>(duration<double>(seconds));
    return kDefaultTimeout;
}

QList<QSslCertificate> QURONetworkManager::pinnedCertificates() const
{
    QList<QSslCertificate> certificates;
    const QDir folder(m_certificateFolder);
    // The folder is read anew on every call, so added or removed files count from the next request
    // on. A missing folder gives an empty list, which start takes as no pinning.
    for (const QFileInfo &info : folder.entryInfoList(QDir::Files | QDir::Readable)) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // A PEM file may hold several certificates and all of them are taken. DER is tried only
        // when no PEM block was found, and a file that is neither adds nothing.
        QList<QSslCertificate> found = QSslCertificate::fromData(bytes, QSsl::Pem);
        if (found.isEmpty())
            found = QSslCertificate::fromData(bytes, QSsl::Der);
        certificates += found;
    }
    return certificates;
}

bool QURONetworkManager::onPinnedOrigin(const QUrl &url) const
{
    // With a plain http base URL this is false for every address, since both the scheme test and
    // the origin test must hold.
    return url.scheme() == QLatin1String("https") && sameOrigin(url, QUrl(baseUrl()));
}

void QURONetworkManager::debugLog(const QString &line) const
{
    if (m_debug)
        qCInfo(lcHostNet).noquote() << line;
}

void QURONetworkManager::failLater(QObject *context, Failure failure, const QString &message)
{
    debugLog(QStringLiteral("request not sent: ") + message);
    // Whether a context was given is noted now, because a null guard at timer time could also mean
    // that it was destroyed in between.
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    // The zero timer lets the calling method return before the failure callback runs, so callers
    // never see it from inside their own request call. The error carries HTTP status 0, as nothing
    // was sent.
    QTimer::singleShot(0, this, [guard, hasContext, failure = std::move(failure), message] {
        if ((!hasContext || guard) && failure)
            failure(NetworkError{QNetworkReply::UnknownNetworkError, 0, message});
    });
}

QPointer<QNetworkReply> QURONetworkManager::request(RequestType type, const QString &url, double timeoutSeconds,
                                                    const QVariantMap &params, const QVariantMap &headers,
                                                    QObject *context, Success success, Failure failure)
{
    if (url.isEmpty())
        return nullptr;
    QUrl target = completeUrl(url);
    // Unlike an empty URL, an unusable one is reported through the failure callback, though null
    // is returned in both cases.
    if (!target.isValid()) {
        failLater(context, std::move(failure), QStringLiteral("invalid request URL"));
        return nullptr;
    }

    auto call = std::make_shared<Call>();
    call->verb = type == RequestType::Get ? "GET" : "POST";
    call->hasContext = context != nullptr;
    call->context = context;
    call->success = std::move(success);
    call->failure = std::move(failure);

    QByteArray body;
    QByteArray contentType;
    switch (type) {
    case RequestType::JsonPost:
        body = QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact);
        contentType = "application/json";
        break;
    case RequestType::Get:
        // The query has to be added before the QNetworkRequest below is made, because that takes a
        // copy of the URL.
        target = withQuery(target, params);
        break;
    case RequestType::FormPost:
        body = formEncoded(params);
        contentType = "application/x-www-form-urlencoded";
        break;
    case RequestType::MultipartPost:
        break;
    }

    call->request = QNetworkRequest(target);
    // This limits the time without any transfer, not the whole duration; the total is bounded by
    // the deadline set on the network object.
    call->request.setTransferTimeout(int(effectiveTimeout(timeoutSeconds).count()));
    const auto merged = mergedHeaders(headers);
    for (auto it = merged.cbegin(); it != merged.cend(); ++it)
        call->request.setRawHeader(it.key(), it.value());
    // Set after the merged headers, so that it replaces a Content-Type given there and always fits
    // the body built above. Multipart leaves it out here because Qt has to add the boundary to it.
    if (!contentType.isEmpty())
        call->request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);

    if (type == RequestType::MultipartPost) {
        // The parameters are captured by value, since the function runs again for a retry, long
        // after this method has returned. Each run builds a new multipart object, because the
        // previous one belongs to the previous reply.
        call->issue = [params](QNetworkAccessManager *network, const QNetworkRequest &request) -> QNetworkReply * {
            auto multipart = MultipartBody::build(params, {});
            if (!multipart.body)
                return nullptr;
            QNetworkReply *reply = network->post(request, multipart.body.get());
            // Qt reads the parts while it sends, so the multipart object must live as long as the
            // reply. Ownership moves only after post has returned a reply to own it.
            multipart.body.release()->setParent(reply);
            return reply;
        };
    } else {
        // Copied out so that the function below need not capture the call. The call owns that
        // function, and a shared pointer back to it would keep both alive for good.
        const QByteArray verb = call->verb;
        call->issue = [verb, body](QNetworkAccessManager *network, const QNetworkRequest &request) {
            return verb == "GET" ? network->get(request) : network->post(request, body);
        };
    }
    return start(std::move(call));
}

QPointer<QNetworkReply> QURONetworkManager::downloadFile(const QString &url, const QVariantMap &params,
                                                         const QVariantMap &headers, const QString &filePath,
                                                         const QString &fileName, QObject *context,
                                                         DownloadSuccess success, Failure failure, Progress progress)
{
    if (url.isEmpty())
        return nullptr;
    const QUrl target = completeUrl(url);
    if (!target.isValid()) {
        failLater(context, std::move(failure), QStringLiteral("invalid download URL"));
        return nullptr;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Cleaning resolves inner ".." steps first, so the test below sees where the path really
    // leads: "a/../../b" becomes "../b" and is refused, while "a/../b" becomes "b" and passes.
    const QString sub = QDir::cleanPath(filePath);
    if (!filePath.isEmpty() && (QDir::isAbsolutePath(sub) || sub == QLatin1String("..")
                                || sub.startsWith(QLatin1String("../")))) {
        failLater(context, std::move(failure), QStringLiteral("download folder must lie inside the cache folder"));
        return nullptr;
    }
    // Only a name given by the caller is tested here. With an empty one the name is chosen in
    // openFile, from the reply.
    if (!fileName.isEmpty() && !DownloadFileName::isPlain(fileName)) {
        failLater(context, std::move(failure), QStringLiteral("download file name is not a plain name"));
        return nullptr;
    }
    const QString folder = filePath.isEmpty() ? cache : cache + QLatin1Char('/') + sub;
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        failLater(context, std::move(failure), QStringLiteral("cannot create the download folder ") + folder);
        return nullptr;
    }

    auto call = std::make_shared<Call>();
    call->verb = "GET";
    call->hasContext = context != nullptr;
    call->context = context;
    call->failure = std::move(failure);
    call->progress = std::move(progress);
    call->downloadSuccess = std::move(success);
    call->folder = folder;
    call->fileName = fileName;
    call->request = QNetworkRequest(withQuery(target, params));
    call->request.setAttribute(BoundedNetworkAccessManager::kStreamedToDiskAttribute, true);
    // Passing 0 means that the download has no time-out of its own: the common one applies, or
    // else the default. The same goes for uploads.
    call->request.setTransferTimeout(int(effectiveTimeout(0).count()));
    const auto merged = mergedHeaders(headers);
    for (auto it = merged.cbegin(); it != merged.cend(); ++it)
        call->request.setRawHeader(it.key(), it.value());
    call->issue = [](QNetworkAccessManager *network, const QNetworkRequest &request) { return network->get(request); };
    return start(std::move(call));
}

QPointer<QNetworkReply> QURONetworkManager::uploadFileData(const QString &url,
                                                           const QList<QURONetworkPostDataModel> &files,
                                                           const QVariantMap &params, const QVariantMap &headers,
                                                           QObject *context, Success success, Failure failure,
                                                           Progress progress)
{
    if (url.isEmpty())
        return nullptr;
    const QUrl target = completeUrl(url);
    if (!target.isValid()) {
        failLater(context, std::move(failure), QStringLiteral("invalid upload URL"));
        return nullptr;
    }
    // Fail before sending when a file part cannot be read.
    if (const QString error = MultipartBody::build(params, files).error; !error.isEmpty()) {
        // The body built for this test is thrown away; the one that is sent is built in the issue
        // function below.
        failLater(context, std::move(failure), error);
        return nullptr;
    }

    auto call = std::make_shared<Call>();
    call->verb = "POST";
    call->hasContext = context != nullptr;
    call->context = context;
    call->success = std::move(success);
    call->failure = std::move(failure);
    call->progress = std::move(progress);
    call->request = QNetworkRequest(target);
    call->request.setTransferTimeout(int(effectiveTimeout(0).count()));
    const auto merged = mergedHeaders(headers);
    for (auto it = merged.cbegin(); it != merged.cend(); ++it)
        call->request.setRawHeader(it.key(), it.value());
    call->issue = [params, files](QNetworkAccessManager *network, const QNetworkRequest &request) -> QNetworkReply * {
        // This can still fail although the earlier test passed, for instance when a file was
        // removed in between. The null reply makes send report it.
        auto multipart = MultipartBody::build(params, files);
        if (!multipart.body)
            return nullptr;
        QNetworkReply *reply = network->post(request, multipart.body.get());
        multipart.body.release()->setParent(reply);
        return reply;
    };
    return start(std::move(call));
}

QPointer<QNetworkReply> QURONetworkManager::postFileData(const QString &url,
                                                         const QList<QURONetworkPostDataModel> &files,
                                                         const QVariantMap &params, const QVariantMap &headers,
                                                         QObject *context, Success success, Failure failure)
{
    // The same upload without progress reports.
    return uploadFileData(url, files, params, headers, context, std::move(success), std::move(failure));
}

QPointer<QNetworkReply> QURONetworkManager::start(std::shared_ptr<Call> call)
{
    QNetworkAccessManager *network = m_network;
    // The decision is made once per call. Certificates are read only when the target lies on the
    // base URL's origin, and an empty list leaves the request on the ordinary network object.
    const QList<QSslCertificate> pinned =
        onPinnedOrigin(call->request.url()) ? pinnedCertificates() : QList<QSslCertificate>();
    call->pinned = !pinned.isEmpty();
    if (call->pinned) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // This replaces the system's root certificates instead of adding to them, so a chain that
        // only a public authority vouches for fails the handshake. VerifyPeer makes that failure
        // end the connection.
        tls.setCaCertificates(pinned);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        // Stored in the request itself, so a retry on another network object keeps the same TLS
        // settings.
        call->request.setSslConfiguration(tls);
        network = m_pinnedNetwork;
    }
    return send(call, network);
}

QNetworkReply *QURONetworkManager::send(const std::shared_ptr<Call> &call, QNetworkAccessManager *network)
{
    // The query and the user info are left out of the log line, as they may carry parameters or
    // credentials.
    debugLog(QStringLiteral("%1 %2").arg(QString::fromLatin1(call->verb),
                                         call->request.url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
    // A second sending must be judged by its own errors, so what the first one left behind is
    // dropped.
    call->sslErrors.clear();
    call->abortReason.clear();
    // The function returns null only when a multipart body could not be built, hence the fixed
    // message. It runs before any signal is connected, so finish is never called for this case and
    // failLater has to report.
    QNetworkReply *reply = call->issue(network, call->request);
    if (!reply) {
        failLater(call->context, std::move(call->failure), QStringLiteral("upload file cannot be read"));
        return nullptr;
    }

    // The lambdas connected from here on hold the shared call, which keeps it alive until the
    // reply is deleted.
    connect(reply, &QNetworkReply::sslErrors, this, [call](const QList<QSslError> &errors) {
        call->sslErrors += errors; // recorded, never ignored
    });
    if (call->pinned) {
        // Only a chain holding a shipped certificate is taken.
        connect(reply, &QNetworkReply::encrypted, this, [this, call, reply] {
            // The encrypted signal comes after the handshake and before any request data is sent,
            // so a refusal here gives nothing away. One match anywhere in the presented chain is
            // enough.
            const QList<QSslCertificate> pinned = pinnedCertificates();
            for (const QSslCertificate &certificate : reply->sslConfiguration().peerCertificateChain()) {
                if (pinned.contains(certificate))
                    return;
            }
            // The reason is stored before the abort, because abort can lead straight into finish,
            // which reads it.
            call->abortReason = QStringLiteral("server certificate is not one of the pinned certificates");
            reply->abort();
        });
    }
    if (call->progress) {
        auto report = [call](qint64 done, qint64 total) {
            // Qt passes -1 for an unknown total; callers get 0 instead.
            if (call->alive() && call->progress)
                call->progress(done, std::max<qint64>(total, 0));
        };
        connect(reply, &QNetworkReply::downloadProgress, this, report);
        // The callback of a POST thus receives the counts of the body sent as well as those of the
        // reply, each with its own total.
        if (call->verb == "POST")
            connect(reply, &QNetworkReply::uploadProgress, this, report);
    }
    if (call->downloadSuccess) {
        // Writes the data as it arrives instead of collecting the whole file in memory.
        connect(reply, &QNetworkReply::readyRead, this, [call, reply] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status < 200 || status >= 300)
                return; // an error page is not the file
            // Opened with the first data, when the headers that may name the file are known. On
            // failure openFile has stored the reason, so the abort is reported with it.
            if (!call->file && !call->openFile(reply)) {
                reply->abort();
                return;
            }
            call->file->write(reply->readAll());
        });
    }
    connect(reply, &QNetworkReply::finished, this, [this, call, reply] { finish(call, reply); });
    return reply;
}

// Returns true when the call has been taken over and finish must stay silent. That includes a
// second sending that could not be issued, as send has then arranged the failure callback itself.
bool QURONetworkManager::retryUntrusted(const std::shared_ptr<Call> &call, const QNetworkReply *reply)
{
    // All conditions must hold: a handshake failure with a trust error on record, no earlier
    // retry, no download, a context that still exists and no system proxy. The recorded errors
    // have to be read here, before send clears them.
    if (reply->error() != QNetworkReply::SslHandshakeFailedError || !isUntrustedCertificate(call->sslErrors)
        || call->retried || call->downloadSuccess || !call->alive() || QURONetworkUtilsObject::hasSystemProxy())
        return false;
    debugLog(QStringLiteral("untrusted server certificate, sending once more"));
    call->retried = true;
    // A new network object has no open connections to reuse. TLS verification stays as strict as
    // the first time, since the request is unchanged.
    QNetworkAccessManager *fresh = makeNetwork();
    // The object is needed until its reply has finished. send connected finish to the same signal
    // earlier, so finish runs first, and deleteLater waits for the event loop after that.
    if (QNetworkReply *again = send(call, fresh))
        connect(again, &QNetworkReply::finished, fresh, &QObject::deleteLater);
    else
        fresh->deleteLater();
    return true;
}

// Gives the text of the first failure that applies, or an empty string for success. The order
// matters: the client's own aborts look like cancellations in the reply's error code, so the
// specific reasons are tested before the general ones.
QString QURONetworkManager::failureText(const Call &call, const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError code = reply->error();
    if (!call.abortReason.isEmpty())
        return call.abortReason;
    if (BoundedNetworkAccessManager::exceededLimit(reply))
        return QStringLiteral("body over %1 bytes").arg(kMaxBodyBytes);
    if (BoundedNetworkAccessManager::pastDeadline(reply))
        return QStringLiteral("no complete answer within the deadline");
    if (code == QNetworkReply::OperationCanceledError || code == QNetworkReply::TimeoutError)
        return QStringLiteral("request timed out or was cancelled");
    // Tested before the reply's error text, so a 404 reads "HTTP 404". A status of 0 means that no
    // response came, and the network error below describes that better.
    if (status != 0 && (status < 200 || status >= 300))
        return QStringLiteral("HTTP %1").arg(status);
    if (code != QNetworkReply::NoError)
        return reply->errorString();
    if (!contentTypeAccepted(reply))
        return QStringLiteral("unacceptable content type ")
               + reply->header(QNetworkRequest::ContentTypeHeader).toString();
    return {};
}

// `error` works both ways: text in it on entry means that the request has failed and the partial
// file is to be dropped; text added here means that saving failed.
QString QURONetworkManager::saveDownload(Call &call, QNetworkReply *reply, QString *error)
{
    QString saved;
    if (error->isEmpty()) {
        // A 2xx answer without a body never triggers a write, so its file is opened here and ends
        // up empty.
        if (!call.file && !call.openFile(reply)) {
            *error = call.abortReason;
        } else {
            // Takes what arrived after the last readyRead.
            call.file->write(reply->readAll());
            saved = call.file->fileName();
            // QSaveFile remembers a failed write and refuses the commit, so this one test also
            // covers the earlier writes. Only a successful commit touches a file already at that
            // path.
            if (!call.file->commit())
                *error = QStringLiteral("cannot write the downloaded file ") + saved;
        }
    } else if (call.file) {
        call.file->cancelWriting();
        call.file->commit(); // drops the temporary file
    }
    call.file.reset();
    return saved;
}

void QURONetworkManager::finish(const std::shared_ptr<Call> &call, QNetworkReply *reply)
{
    // Requested up front so that every return below is covered. The reply stays readable until
    // control is back in the event loop.
    reply->deleteLater();
    if (retryUntrusted(call, reply))
        return;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // From here on the message decides the outcome: saveDownload and readBody may still fill it,
    // and any text in it leads to the failure callback.
    QString message = failureText(*call, reply);
    const QString savedPath = call->downloadSuccess ? saveDownload(*call, reply, &message) : QString();
    const QByteArray body = call->downloadSuccess || !message.isEmpty() ? QByteArray() : readBody(reply, &message);
    if (!message.isEmpty()) {
        debugLog(QStringLiteral("failed: ") + message);
        // Some failures are found by the client although the transfer went well, such as a 200
        // with an unacceptable content type. They get a content error code, so a failure never
        // carries NoError.
        const auto code =
            reply->error() == QNetworkReply::NoError ? QNetworkReply::UnknownContentError : reply->error();
        if (call->alive() && call->failure)
            call->failure(NetworkError{code, status, message});
        return;
    }
    debugLog(QStringLiteral("completed with HTTP %1").arg(status));
    // Tested after the file has been saved, so a download whose context has gone is still stored;
    // only its callback is dropped.
    if (!call->alive())
        return;
    if (call->downloadSuccess)
        call->downloadSuccess(savedPath);
    else if (call->success)
        call->success(decodedBody(body));
}

QByteArray QURONetworkManager::readBody(QNetworkReply *reply, QString *error)
{
    // A compressed body is counted after decompression: read one byte past
    // the limit to tell.
    const QByteArray bytes = reply->read(kMaxBodyBytes + 1);
    // A body of exactly the limit passes; the extra byte shows up in the size only when there is
    // more.
    if (bytes.size() <= kMaxBodyBytes)
        return bytes;
    *error = QStringLiteral("body over %1 bytes").arg(kMaxBodyBytes);
    return {};
}

#include "moc_QURONetworkManager.cpp"
