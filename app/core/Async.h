#pragma once

#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QPromise>

#include <memory>
#include <type_traits>

// Continuations bound to an owner. Qt 6.4's QFuture::then(context, ...)
// asserts when the context is destroyed first, so view models use this:
//
//   async::then(request, this, [this](const HttpReply &reply) { ... });
//
// fn runs on the owner's thread from the event loop, never inside the
// caller's stack, and never after the owner is destroyed: the continuation
// is then dropped and the returned future is cancelled.
namespace async {

template <class T, class F>
auto then(const QFuture<T> &future, QObject *owner, F fn)
{
    using R = std::invoke_result_t<F &, const T &>;
    auto promise = std::make_shared<QPromise<R>>();
    promise->start();
    QFuture<R> result = promise->future();

    auto deliver = [guard = QPointer<QObject>(owner), fn = std::move(fn),
                    promise](const QFuture<T> &done) mutable {
        if (!guard || done.resultCount() == 0)
            return; // the promise cancels when the last copy goes
        // The continuation reads the result where the future keeps it: a
        // reply's JSON is not copied once more.
        QMetaObject::invokeMethod(
            guard.data(),
            [fn = std::move(fn), promise, done]() mutable {
                const T &value = *done.constBegin();
                if constexpr (std::is_void_v<R>) {
                    fn(value);
                } else {
                    promise->addResult(fn(value));
                }
                promise->finish();
            },
            Qt::QueuedConnection);
    };
    QFuture<T>(future).then(QtFuture::Launch::Sync, std::move(deliver));
    return result;
}

// A future that already holds `value`.
template <class T>
QFuture<T> ready(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

} // namespace async
