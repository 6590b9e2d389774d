#include "mine/LayoutApi.h"

#include "network/HttpResultUtils.h"
#include "network/NetEnvManager.h"
#include "network/QURODioNetWorkRequest.h"

namespace layoutapi {

ServiceFuture<Json> get(const QString &path, const Json &params, const HttpHeaders &headers)
{
    return QURODioNetWorkRequest::GET_RequestWithFullPath(NetEnvManager::getUrlByPath(path), params, headers)
        .then(QtFuture::Launch::Sync, &HttpResultUtils::answer);
}

ServiceFuture<Json> post(const QString &path, const Json &params)
{
    return QURODioNetWorkRequest::POST_RequestWithFullPath(NetEnvManager::getUrlByPath(path), params)
        .then(QtFuture::Launch::Sync, &HttpResultUtils::answer);
}

ServiceFuture<Json> put(const QString &path, const Json &params)
{
    return QURODioNetWorkRequest::put(NetEnvManager::getUrlByPath(path), params)
        .then(QtFuture::Launch::Sync, &HttpResultUtils::answer);
}

} // namespace layoutapi
