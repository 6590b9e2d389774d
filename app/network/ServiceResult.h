#pragma once

#include "core/Expected.h"
#include "core/Json.h"
#include "network/HttpResult.h"
#include "network/NetworkException.h"

#include <QFuture>
#include <QString>

#include <memory>
#include <type_traits>

// What a typed service client answers: the record, or why there is none.
// Feature clients (one function per endpoint, typed arguments) return
// ServiceFuture<Record>; view models continue with async::then and never
// see JSON or envelopes:
//
//   ServiceFuture<std::shared_ptr<const Medal>> MedalClient::wornMedal() const
//   {
//       return service::map(service::post(QStringLiteral("/mes/wornMedal")), &service::record<Medal>);
//   }
template <class T>
using ServiceResult = Expected<T, NetworkException>;
template <class T>
using ServiceFuture = QFuture<ServiceResult<T>>;

// The success of an endpoint that answers with no record.
struct Done
{
};

namespace service {

// POST to the API host (request layer: signing, headers, overlay, toasts,
// logging); the envelope's body when its code is a success, otherwise the
// envelope's code and message (see HttpResultUtils::body).
ServiceFuture<Json> post(const QString &path, const Json &params = Json(), bool overlay = true);
// The same request, answered with the envelope whatever its code (for
// endpoints whose callers need the code or message of any answer).
ServiceFuture<std::shared_ptr<const HttpResult>> postEnvelope(const QString &path, const Json &params = Json(),
                                                              bool overlay = true);
// The same request, answered with the whole reply (endpoints that answer
// without an envelope).
ServiceFuture<Json> postAnswer(const QString &path, const Json &params = Json(), bool overlay = true);

// A failure for an answer that came but cannot be read; `reason` is msgInfo.
NetworkException unreadable(const QString &reason);

// Reads a record; an unreadable one fails with the reading error as msgInfo.
template <class R>
ServiceResult<std::shared_ptr<const R>> record(const Json &json)
{
    auto parsed = R::fromJson(json);
    if (!parsed.ok())
        return unreadable(parsed.error().toString());
    return parsed.value();
}

// Continues a success with a pure function fn(const T &) -> ServiceResult<U>;
// a failure passes on. Runs where the result arrives and touches no object.
template <class T, class F>
auto map(const ServiceFuture<T> &future, F fn)
{
    using Next = std::invoke_result_t<F &, const T &>;
    return ServiceFuture<T>(future).then(QtFuture::Launch::Sync,
                                         [fn = std::move(fn)](const ServiceResult<T> &result) mutable -> Next {
                                             if (!result.ok())
                                                 return result.error();
                                             return fn(result.value());
                                         });
}

} // namespace service
