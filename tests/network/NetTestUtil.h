#pragma once

#include "support/WaitFor.h"

#include <QFuture>
#include <QMutex>
#include <QStringList>
#include <QTest>

#include <optional>

// Spins the event loop until `future` has a result (or the time is up).
template <class T>
std::optional<T> waitForResult(const QFuture<T> &future, int timeoutMs = 5000)
{
    waitFor([&] { return future.isFinished(); }, timeoutMs);
    if (!future.isFinished() || future.resultCount() == 0)
        return std::nullopt;
    return future.result();
}

// Collects every Qt log line while alive (and still prints them).
class LogCapture
{
public:
    LogCapture()
    {
        s_active = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_active = nullptr;
    }

    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

    // Lines that contain any of `needles` (empty needles are ignored).
    QStringList linesContaining(const QStringList &needles) const
    {
        QStringList found;
        for (const QString &line : lines()) {
            for (const QString &needle : needles) {
                if (!needle.isEmpty() && line.contains(needle)) {
                    found << line;
                    break;
                }
            }
        }
        return found;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (LogCapture *self = s_active) {
            QMutexLocker lock(&self->m_mutex);
            self->m_lines << message;
            if (self->m_previous)
                self->m_previous(type, context, message);
        }
    }

    static inline LogCapture *s_active = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
