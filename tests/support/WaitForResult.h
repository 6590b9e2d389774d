#pragma once

#include "support/WaitFor.h"

#include <QFuture>

#include <optional>

// Runs the event loop until `future` has finished; its result, or nothing
// when the time ran out or it finished without one.
template <class T>
std::optional<T> waitForResult(const QFuture<T> &future, std::chrono::milliseconds timeout = kWaitTimeout)
{
    waitFor([&] { return future.isFinished(); }, timeout);
    if (!future.isFinished() || future.resultCount() == 0)
        return std::nullopt;
    return future.result();
}

template <class T>
std::optional<T> waitForResult(const QFuture<T> &future, int timeoutMs)
{
    return waitForResult(future, std::chrono::milliseconds(timeoutMs));
}
