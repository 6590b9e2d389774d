#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The local service as a child process on a free loopback port, with its
// own state and media folder; it ends with the test process.
class LocalServiceProcess
{
public:
    // The service binary the test target was built with (empty when the
    // local service is not built).
    static QString binary()
    {
#ifdef ZURMA_LOCALSERVICE_BIN
        return QStringLiteral(ZURMA_LOCALSERVICE_BIN);
#else
        return QString::fromLocal8Bit(qgetenv("ZURMA_LOCALSERVICE_BIN"));
#endif
    }

    // One service for the whole test program, started on first use; nullptr
    // when it cannot start.
    static LocalServiceProcess *shared()
    {
        static std::unique_ptr<LocalServiceProcess> process = [] {
            auto started = std::make_unique<LocalServiceProcess>();
            if (!started->start(binary()))
                started.reset();
            return started;
        }();
        return process.get();
    }

    // Keeps the request lines the service prints (see output()).
    void logRequests() { m_logRequests = true; }

    bool start(const QString &binary, int timeoutMs = 120000)
    {
        QStringList arguments{"--port", "0", "--cache-dir", m_dir.path(), "--exit-with-parent"};
        // One media folder for every program of the build: ffmpeg runs once.
        const QString media = QString::fromLocal8Bit(qgetenv("ZURMA_TEST_MEDIA_DIR"));
        if (!media.isEmpty())
            arguments << "--media-dir" << media;
        if (!m_logRequests)
            arguments << "--quiet";
        m_process.start(binary, arguments);
        if (!m_process.waitForStarted())
            return false;
        static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
        while (m_process.waitForReadyRead(timeoutMs)) {
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
            const auto match = listening.match(m_output);
            if (match.hasMatch()) {
                m_port = match.captured(1).toInt();
                return true;
            }
        }
        return false;
    }

    ~LocalServiceProcess()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // What the service printed so far ("POST /path -> 200 (3 ms)" lines with logRequests()).
    QString output()
    {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    bool m_logRequests = false;
    QString m_output;
};
