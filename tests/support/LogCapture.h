#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>

#include <utility>

struct LogCaptureOptions
{
    // Keep the lines out of the test's output.
    bool quiet = false;
    // Turn on every category's output, debug included, while capturing.
    bool everyCategory = false;
};

// Collects every Qt log line while alive, with its category; by default the
// lines still reach the handler that was installed before.
class LogCapture
{
public:
    explicit LogCapture(LogCaptureOptions options = {})
        : m_options(options)
    {
        if (m_options.everyCategory)
            QLoggingCategory::setFilterRules(QStringLiteral("*=true"));
        s_active = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_active = nullptr;
        if (m_options.everyCategory)
            QLoggingCategory::setFilterRules(QString());
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // The messages, oldest first.
    QStringList lines() const
    {
        QStringList out;
        for (const auto &[category, message] : entries())
            out << message;
        return out;
    }

    // The messages of one category.
    QStringList linesOf(const QString &category) const
    {
        QStringList out;
        for (const auto &[lineCategory, message] : entries())
            if (lineCategory == category)
                out << message;
        return out;
    }

    // Messages that contain any of `needles` (empty needles are ignored).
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

    // Every line as "category: message", one a line.
    QString text() const
    {
        QString out;
        for (const auto &[category, message] : entries())
            out += category + QStringLiteral(": ") + message + QLatin1Char('\n');
        return out;
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_entries.clear();
    }

private:
    using Entry = std::pair<QString, QString>;

    QList<Entry> entries() const
    {
        QMutexLocker lock(&m_mutex);
        return m_entries;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        LogCapture *self = s_active;
        if (!self)
            return;
        {
            QMutexLocker lock(&self->m_mutex);
            self->m_entries.append({QString::fromLatin1(context.category ? context.category : ""), message});
        }
        if (!self->m_options.quiet && self->m_previous)
            self->m_previous(type, context, message);
    }

    static inline LogCapture *s_active = nullptr;
    LogCaptureOptions m_options;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<Entry> m_entries;
};
