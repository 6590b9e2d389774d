/*
 * Logs a message, then hands it to one process-wide hook that can be swapped.
 */
#include "core/UnknownName.h"

namespace {
void stopInDebug([[maybe_unused]] const QString &message)
{
#if !defined(NDEBUG)
    qFatal("%s", qPrintable(message));
#endif
}

UnknownName::Hook &failureHook()
{
    // Built at first use, so reports during static initialisation find a hook.
    static UnknownName::Hook current = stopInDebug;
    return current;
}
} // namespace

void UnknownName::report(const QLoggingCategory &category, const QString &message)
{
    qCWarning(category).noquote() << message;
    failureHook()(message);
}

UnknownName::Hook UnknownName::setHook(Hook replacement)
{
    Hook previous = std::move(failureHook());
    failureHook() = replacement ? std::move(replacement) : Hook(stopInDebug);
    return previous;
}
