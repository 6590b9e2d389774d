/*
 * Gives GET, POST and PUT one common route: NetEnvManager turns the path into a full address,
 * QURODioNetWorkRequest sends the request, and service::read() applies HttpResultUtils::answer to
 * the reply. Callers get plain Json in a future and map it to records themselves.
 */
#include "mine/LayoutApi.h"

#include "network/HttpResultUtils.h"
#include "network/NetEnvManager.h"
#include "network/QURODioNetWorkRequest.h"

namespace layoutapi {

ServiceFuture<Json> get(const QString &path, const Json &params, const HttpHeaders &headers)
{
    // service::read() gets the path as the caller wrote it, not the full address. Only get()
    // passes extra headers on.
    return service::read(QURODioNetWorkRequest::GET_RequestWithFullPath(NetEnvManager::getUrlByPath(path), params, headers),
                         path, &HttpResultUtils::answer);
}

ServiceFuture<Json> post(const QString &path, const Json &params)
{
    return service::read(QURODioNetWorkRequest::POST_RequestWithFullPath(NetEnvManager::getUrlByPath(path), params), path,
                         &HttpResultUtils::answer);
}

ServiceFuture<Json> put(const QString &path, const Json &params)
{
    return service::read(QURODioNetWorkRequest::put(NetEnvManager::getUrlByPath(path), params), path,
                         &HttpResultUtils::answer);
}

} // namespace layoutapi
