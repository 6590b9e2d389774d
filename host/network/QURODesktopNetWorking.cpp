/*
 * Joins a path to the base URL, adds the two fixed headers and hands the POST to the shared
 * QURONetworkManager, which does the sending, the retry and the context check. The manager's
 * answers are narrowed on the way back, to a map or a plain message.
 */
#include "QURODesktopNetWorking.h"

#include "HostApiBase.h"
#include "QURONetworkManager.h"
#include "QUROUserInfoManager.h"

QURODesktopNetWorking::QURODesktopNetWorking()
    : m_baseUrl(kApiBaseUrl())
{
}

QURODesktopNetWorking *QURODesktopNetWorking::instance()
{
    static auto *client = new QURODesktopNetWorking;
    return client;
}

void QURODesktopNetWorking::setBaseUrl(const QString &baseUrl)
{
    m_baseUrl = baseUrl;
}

QString QURODesktopNetWorking::baseUrl() const
{
    return m_baseUrl;
}

void QURODesktopNetWorking::request(const QString &path, const QVariantMap &params, QObject *context,
                                    Success success, Failure failure)
{
    if (path.isEmpty())
        return; // nothing to ask for, as with the manager
    QString base = m_baseUrl;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString url = path.startsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path;
    const QVariantMap headers{
        {QStringLiteral("sign"), QStringLiteral("sign")},
        {QStringLiteral("token"), QUROUserInfoManager::instance()->token()},
    };
    const double timeoutSeconds = std::chrono::duration<double>(kTimeout).count();
    QURONetworkManager::instance()->request(
        QURONetworkManager::RequestType::JsonPost, url, timeoutSeconds, params, headers, context,
        [success, failure](const QVariant &body) {
            // The manager reports success for a JSON array and for bytes that are not JSON too.
            // Both become failures here, so the success callback can rely on a map.
            if (body.typeId() != QMetaType::QVariantMap) {
                if (failure)
                    failure(QStringLiteral("reply is not a JSON object"));
                return;
            }
            if (success)
                success(body.toMap());
        },
        [failure](const NetworkError &error) {
            if (failure)
                failure(error.message);
        });
}
