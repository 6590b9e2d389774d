/*
 * Turns POST requests into typed results. The three post functions send the same request and
 * differ only in the HttpResultUtils reader they hand to read(), which reports a failure under the
 * request's path.
 */
#include "network/ServiceResult.h"

#include "core/Logging.h"
#include "network/HttpResultUtils.h"
#include "network/QURODioNetWorkRequest.h"

namespace service {

void report(const NetworkException &failure, const QString &where)
{
    if (failure.noReply())
        return;
    // Failures made by unreadable() set msgInfo only, so this placeholder stands where their code
    // would be.
    const QString code = failure.msgCd.value_or(QStringLiteral("无法读取"));
    // The space travels with `where`, so the empty one that map() passes leaves no gap before the
    // code.
    qCWarning(lcNet).noquote() << "服务答复失败：" + (where.isEmpty() ? QString() : where + QLatin1Char(' ')) + code
                                      << failure.msgInfo.value_or(QString());
}

ServiceFuture<Json> post(const QString &path, const Json &params, bool overlay)
{
    return read(QURODioNetWorkRequest::POST_RequestForResponse(path, params, {}, overlay), path, &HttpResultUtils::body);
}

ServiceFuture<std::shared_ptr<const HttpResult>> postEnvelope(const QString &path, const Json &params, bool overlay)
{
    return read(QURODioNetWorkRequest::POST_RequestForResponse(path, params, {}, overlay), path,
                &HttpResultUtils::envelope);
}

ServiceFuture<Json> postAnswer(const QString &path, const Json &params, bool overlay)
{
    return read(QURODioNetWorkRequest::POST_RequestForResponse(path, params, {}, overlay), path,
                &HttpResultUtils::answer);
}

NetworkException unreadable(const QString &reason)
{
    NetworkException failure;
    failure.msgInfo = reason;
    return failure;
}

} // namespace service
