#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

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

    bool start(const QString &binary, int timeoutMs = 120000)
    {
        m_process.start(binary, {"--port", "0", "--cache-dir", m_dir.path(), "--quiet", "--exit-with-parent"});
        if (!m_process.waitForStarted())
            return false;
        static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
        QString out;
        while (m_process.waitForReadyRead(timeoutMs)) {
            out += QString::fromUtf8(m_process.readAllStandardOutput());
            const auto match = listening.match(out);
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

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
