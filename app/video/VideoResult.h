#pragma once

#include "core/Expected.h"
#include "video/CopyrightException.h"

#include <QFuture>
#include <QPromise>

#include <memory>
#include <type_traits>

// Results of the video data layer's requests.
template <class T>
using VideoResult = Expected<T, VideoFailure>;
template <class T>
using VideoFuture = QFuture<VideoResult<T>>;

namespace videoresult {

template <class>
struct FutureValue;
template <class V>
struct FutureValue<QFuture<V>>
{
    using type = V;
};

template <class T>
VideoFuture<T> ready(VideoResult<T> value)
{
    QPromise<VideoResult<T>> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

// Continues `future` with a pure function of its result; runs where the
// result arrives (the GUI thread) and touches no object.
template <class T, class F>
auto map(const QFuture<T> &future, F fn)
{
    return QFuture<T>(future).then(QtFuture::Launch::Sync, std::move(fn));
}

// Continues a successful result with another request; a failure passes on.
template <class T, class F>
auto chain(const VideoFuture<T> &future, F next)
{
    using Next = std::invoke_result_t<F &, const T &>; // VideoFuture<U>
    using Result = typename FutureValue<Next>::type;   // VideoResult<U>
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    auto forward = [promise](const Result &result) {
        promise->addResult(result);
        promise->finish();
    };
    VideoFuture<T>(future).then(QtFuture::Launch::Sync, [next = std::move(next), forward](const VideoResult<T> &result) mutable {
        if (!result.ok()) {
            forward(Result(result.error()));
            return;
        }
        next(result.value()).then(QtFuture::Launch::Sync, forward);
    });
    return promise->future();
}

} // namespace videoresult
