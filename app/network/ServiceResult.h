#pragma once

#include "core/Expected.h"
#include "core/Json.h"
#include "network/HttpResponse.h"
#include "network/HttpResult.h"
#include "network/NetworkException.h"

#include <QFuture>
#include <QPromise>
#include <QString>

#include <memory>
#include <type_traits>

// What a typed service client answers: the record, or why there is none.
// Feature clients (one function per endpoint, typed arguments) return
// ServiceFuture<Record>; view models continue with async::then and never
// see JSON or envelopes. A failure is reported once, where it arises (see
// report()): view models only set their load state.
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

// The one report of a failed service step: a refusal or an answer that
// cannot be read is logged here, with `where` when known. A request that got
// no answer was already logged and toasted by the request layer and is
// passed over.
void report(const NetworkException &failure, const QString &where = {});

// Reads the reply of a request to `where` with one of HttpResultUtils'
// readers; a failure is reported.
template <class T>
ServiceFuture<T> read(const QFuture<HttpReply> &reply, const QString &where,
                      Expected<T, NetworkException> (*reader)(const HttpReply &))
{
    return QFuture<HttpReply>(reply).then(QtFuture::Launch::Sync, [where, reader](const HttpReply &answer) {
        ServiceResult<T> result = reader(answer);
        if (!result.ok())
            report(result.error(), where);
        return result;
    });
}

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
// a failure passes on, and one fn returns is reported. Runs where the result
// arrives and touches no object.
template <class T, class F>
auto map(const ServiceFuture<T> &future, F fn)
{
    using Next = std::invoke_result_t<F &, const T &>;
    return ServiceFuture<T>(future).then(QtFuture::Launch::Sync,
                                         [fn = std::move(fn)](const ServiceResult<T> &result) mutable -> Next {
                                             if (!result.ok())
                                                 return result.error();
                                             Next next = fn(result.value());
                                             if (!next.ok())
                                                 report(next.error());
                                             return next;
                                         });
}

template <class>
struct FutureValue;
template <class V>
struct FutureValue<QFuture<V>>
{
    using type = V;
};

// Continues a success with another request, next(const T &) ->
// ServiceFuture<U>; a failure passes on without asking.
template <class T, class F>
auto chain(const ServiceFuture<T> &future, F next)
{
    using Result = typename FutureValue<std::invoke_result_t<F &, const T &>>::type;
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    auto forward = [promise](const Result &result) {
        promise->addResult(result);
        promise->finish();
    };
    ServiceFuture<T>(future).then(QtFuture::Launch::Sync,
                                  [next = std::move(next), forward](const ServiceResult<T> &result) mutable {
                                      if (!result.ok()) {
                                          forward(result.error());
                                          return;
                                      }
                                      next(result.value()).then(QtFuture::Launch::Sync, forward);
                                  });
    return promise->future();
}

} // namespace service
