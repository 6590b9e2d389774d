#pragma once

#include "NetworkError.h"
#include "QURONetworkPostDataModel.h"
#include "netlimits/BoundedNetworkAccessManager.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkCookieJar;
class QNetworkReply;

// The host's general HTTP client: one shared instance, JSON/query/form/
// multipart requests, downloads into the cache folder and uploads. Every
// callback runs on the GUI thread and is dropped when its `context` object
// is destroyed first. TLS errors are never ignored.
class QURONetworkManager : public QObject
{
    Q_OBJECT
public:
    enum class RequestType { JsonPost = 0, Get = 1, FormPost = 2, MultipartPost = 3 };

    using Success = std::function<void(const QVariant &body)>; // map/list when JSON, else the raw bytes
    using Failure = std::function<void(const NetworkError &error)>;
    using Progress = std::function<void(qint64 completed, qint64 total)>; // total 0 when unknown
    using DownloadSuccess = std::function<void(const QString &filePath)>;
    using BaseUrlBlock = std::function<QString()>;

    static constexpr std::chrono::seconds kDefaultTimeout{15};
    // Bounds of every reply held in memory (downloads go to disk): larger
    // bodies fail, and so does an answer not complete by the deadline.
    // Redirects are followed within the same origin only.
    static constexpr qint64 kMaxBodyBytes = BoundedNetworkAccessManager::kServiceReplyBytes;
    static constexpr std::chrono::milliseconds kDefaultDeadline = BoundedNetworkAccessManager::kServiceReplyDeadline;

    static QURONetworkManager *instance();
    static QString version();

    void setRequestBaseUrl(BaseUrlBlock block);
    // Headers added to every request; an empty map clears them.
    void setCommonRequestHeader(const QVariantMap &headers);
    // Seconds; values <= 0 are ignored.
    void setCommonRequestTimeout(double seconds);
    // Longest time from a request to its whole answer (tests shorten it).
    void setReplyDeadline(std::chrono::milliseconds deadline);
    void setDebugEnabled(bool enabled);
    bool debugEnabled() const { return m_debug; }
    // Folder of the certificates pinned requests accept: PEM or DER
    // files. Empty restores the default, "certs" beside the executable.
    void setCertificateFolder(const QString &folder);
    QString certificateFolder() const { return m_certificateFolder; }
    void clearCookies();
    QNetworkCookieJar *cookieJar() const { return m_cookies; }

    // The address a path is sent to: an invalid URL for an empty path, the
    // path itself when it is already a URL, else the base joined with it.
    QUrl completeUrl(const QString &path) const;
    // Common headers with the request's own over them.
    QMap<QByteArray, QByteArray> mergedHeaders(const QVariantMap &own) const;
    // The request's time-out when > 0, else the common one when > 0, else
    // 15 s (all in seconds).
    static std::chrono::milliseconds timeoutFor(double requestSeconds, double commonSeconds);
    std::chrono::milliseconds effectiveTimeout(double requestSeconds) const;
    double commonRequestTimeout() const { return m_commonTimeout; }
    QString baseUrl() const;

    // Starts a request; nullptr when `url` is empty (no callback runs then).
    // Requests to the base URL's origin (scheme, host and port) are pinned
    // while certificates are installed: the server must present one of them
    // and name the host; anything else is refused. Other requests, and all
    // of them without installed certificates, rely on the system's trust. A
    // request refused for an untrusted certificate is sent once more on a
    // fresh connection when no system proxy is set.
    QPointer<QNetworkReply> request(RequestType type, const QString &url, double timeoutSeconds,
                                    const QVariantMap &params, const QVariantMap &headers, QObject *context,
                                    Success success, Failure failure);

    // GET into the cache folder: <cache>/<filePath>/<fileName or the
    // server's name>. A file already there is replaced once the download has
    // completed; a failed download leaves nothing behind.
    QPointer<QNetworkReply> downloadFile(const QString &url, const QVariantMap &params, const QVariantMap &headers,
                                         const QString &filePath, const QString &fileName, QObject *context,
                                         DownloadSuccess success, Failure failure, Progress progress = {});

    // Multipart POST of `files` (and `params` as text fields). A missing
    // file fails before anything is sent.
    QPointer<QNetworkReply> uploadFileData(const QString &url, const QList<QURONetworkPostDataModel> &files,
                                           const QVariantMap &params, const QVariantMap &headers, QObject *context,
                                           Success success, Failure failure, Progress progress = {});
    QPointer<QNetworkReply> postFileData(const QString &url, const QList<QURONetworkPostDataModel> &files,
                                         const QVariantMap &params, const QVariantMap &headers, QObject *context,
                                         Success success, Failure failure);

    // The content types a reply may carry ("image/*" style entries match a
    // whole family).
    static const QStringList &acceptableContentTypes();
    // The certificates a pinned request accepts, read from the folder.
    QList<QSslCertificate> pinnedCertificates() const;
    // True when `url` is https on the base URL's origin: pinned while
    // certificates are installed.
    bool onPinnedOrigin(const QUrl &url) const;

private:
    struct Call;

    QURONetworkManager();
    ~QURONetworkManager() override;

    QPointer<QNetworkReply> start(std::shared_ptr<Call> call);
    QNetworkReply *send(const std::shared_ptr<Call> &call, QNetworkAccessManager *network);
    void finish(const std::shared_ptr<Call> &call, QNetworkReply *reply);
    bool retryUntrusted(const std::shared_ptr<Call> &call, const QNetworkReply *reply);
    static QString failureText(const Call &call, const QNetworkReply *reply);
    static QString saveDownload(Call &call, QNetworkReply *reply, QString *error);
    static QByteArray readBody(QNetworkReply *reply, QString *error);
    QNetworkAccessManager *makeNetwork();
    void failLater(QObject *context, Failure failure, const QString &message);
    void debugLog(const QString &line) const;

    BaseUrlBlock m_baseUrlBlock;
    QVariantMap m_commonHeaders;
    double m_commonTimeout = 0;
    std::chrono::milliseconds m_deadline = kDefaultDeadline;
    bool m_debug = false;
    QString m_certificateFolder;
    QNetworkCookieJar *m_cookies = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkAccessManager *m_pinnedNetwork = nullptr;
};
