#include "network/BoundedNetworkAccessManager.h"

#include <QNetworkReply>

#include <algorithm>

namespace {
constexpr const char *kExceeded = "zurmaExceededLimit";
}

BoundedNetworkAccessManager::BoundedNetworkAccessManager(qint64 maxBodyBytes, QObject *parent)
    : QNetworkAccessManager(parent)
    , m_maxBodyBytes(maxBodyBytes)
{
    setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

bool BoundedNetworkAccessManager::exceededLimit(const QNetworkReply *reply)
{
    return reply->property(kExceeded).toBool();
}

QNetworkReply *BoundedNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                          QIODevice *outgoingData)
{
    QNetworkRequest bounded(request);
    // A caller's policy may only be stricter than same-origin.
    if (bounded.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt() != QNetworkRequest::ManualRedirectPolicy)
        bounded.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, bounded, outgoingData);
    const qint64 limit = m_maxBodyBytes;
    auto stopPast = [reply, limit](qint64 bytes) {
        if (bytes > limit && !reply->property(kExceeded).toBool()) {
            reply->setProperty(kExceeded, true);
            reply->abort();
        }
    };
    // An announced length stops the reply before its body is read.
    connect(reply, &QNetworkReply::metaDataChanged, reply,
            [reply, stopPast] { stopPast(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [stopPast](qint64 received, qint64 total) { stopPast(std::max(received, total)); });
    return reply;
}
