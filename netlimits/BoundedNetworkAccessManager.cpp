/*
 * Puts a size limit, an optional deadline and a same-origin redirect rule on network requests.
 * createRequest() adjusts each request, then attaches handlers to the reply that abort it when a
 * bound is passed. The reason is left on the reply as a dynamic property, which the static query
 * functions read back.
 */
#include "netlimits/BoundedNetworkAccessManager.h"

#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

namespace {
constexpr const char *kExceeded = "zurmaExceededLimit";
constexpr const char *kPastDeadline = "zurmaPastDeadline";
} // namespace

BoundedNetworkAccessManager::BoundedNetworkAccessManager(qint64 maxBodyBytes, QObject *parent)
    : QNetworkAccessManager(parent)
    , m_maxBodyBytes(maxBodyBytes)
{
    setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

bool BoundedNetworkAccessManager::exceededLimit(const QNetworkReply *reply)
{
    // A reply without the property yields an invalid variant, which reads as false.
    return reply->property(kExceeded).toBool();
}

bool BoundedNetworkAccessManager::pastDeadline(const QNetworkReply *reply)
{
    return reply->property(kPastDeadline).toBool();
}

QNetworkReply *BoundedNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                          QIODevice *outgoingData)
{
    QNetworkRequest bounded(request);
    // A caller's policy may only be stricter than same-origin.
    if (bounded.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt() != QNetworkRequest::ManualRedirectPolicy)
        bounded.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, bounded, outgoingData);
    // An unset attribute reads as false, so the bounds apply unless a request opts out.
    if (!request.attribute(kStreamedToDiskAttribute).toBool()) {
        limitSize(reply);
        limitTime(reply);
    }
    return reply;
}

void BoundedNetworkAccessManager::limitSize(QNetworkReply *reply) const
{
    // Copied per reply: setMaxBodyBytes() affects later requests, not those already running.
    const qint64 limit = m_maxBodyBytes;
    auto stopPast = [reply, limit](qint64 bytes) {
        if (bytes > limit && !reply->property(kExceeded).toBool()) {
            // Marked before abort(), which emits finished, so that handlers already see the
            // reason; the mark also prevents a second abort. With a limit of 1000, 1000 bytes pass
            // and 1001 do not.
            reply->setProperty(kExceeded, true);
            reply->abort();
        }
    };
    // An announced length stops the reply before its body is read.
    connect(reply, &QNetworkReply::metaDataChanged, reply,
            [reply, stopPast] { stopPast(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    // The total is -1 while the length is unknown; the larger value is then the count received.
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [stopPast](qint64 received, qint64 total) { stopPast(std::max(received, total)); });
}

void BoundedNetworkAccessManager::limitTime(QNetworkReply *reply) const
{
    // The transfer time-out only fires when no bytes arrive; a slow endless
    // answer ends here.
    if (m_deadline.count() <= 0)
        return;
    // With the reply as context, the timer does not fire once the reply is deleted.
    QTimer::singleShot(m_deadline, reply, [reply] {
        if (!reply->isRunning())
            return;
        reply->setProperty(kPastDeadline, true);
        reply->abort();
    });
}

#include "moc_BoundedNetworkAccessManager.cpp"
