#include "network/ServiceResult.h"

#include "network/HttpResultUtils.h"
#include "network/QURODioNetWorkRequest.h"

namespace service {

ServiceFuture<Json> post(const QString &path, const Json &params, bool overlay)
{
    return QURODioNetWorkRequest::POST_RequestForResponse(path, params, {}, overlay)
        .then(QtFuture::Launch::Sync, &HttpResultUtils::body);
}

ServiceFuture<std::shared_ptr<const HttpResult>> postEnvelope(const QString &path, const Json &params, bool overlay)
{
    return QURODioNetWorkRequest::POST_RequestForResponse(path, params, {}, overlay)
        .then(QtFuture::Launch::Sync, &HttpResultUtils::envelope);
}

ServiceFuture<Json> postAnswer(const QString &path, const Json &params, bool overlay)
{
    return QURODioNetWorkRequest::POST_RequestForResponse(path, params, {}, overlay)
        .then(QtFuture::Launch::Sync, &HttpResultUtils::answer);
}

NetworkException unreadable(const QString &reason)
{
    NetworkException failure;
    failure.msgInfo = reason;
    return failure;
}

} // namespace service
