#pragma once

#include "network/HttpResponse.h"
#include "network/ServiceResult.h"

#include <QList>

// Requests to the layout host, whose answers are bare JSON (no envelope).
// Paths are joined to the base with exactly one "/".
namespace layoutapi {

ServiceFuture<Json> get(const QString &path, const Json &params = Json(), const HttpHeaders &headers = {});
ServiceFuture<Json> post(const QString &path, const Json &params = Json());
ServiceFuture<Json> put(const QString &path, const Json &params = Json());

// Reads a list of records; a reply that is not a list, or an item that
// cannot be read, fails like service::record.
template <class R>
ServiceResult<QList<std::shared_ptr<const R>>> recordList(const Json &json)
{
    if (!json.is_array())
        return service::unreadable(QStringLiteral("expected a list"));
    QList<std::shared_ptr<const R>> out;
    for (const Json &item : json) {
        auto parsed = R::fromJson(item);
        if (!parsed.ok())
            return service::unreadable(parsed.error().toString());
        out.append(parsed.value());
    }
    return out;
}

} // namespace layoutapi
