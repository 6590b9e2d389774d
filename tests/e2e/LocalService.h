/*
 * Starts a service process, learns its port from what it prints, and ends it on destruction;
 * baseUrl() is meaningful once start() has returned true, since the port is 0 before that.
 */
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

// The local service as a child process on a free loopback port, with its own
// state and media folder.
class LocalService
{
public:
    bool start(int timeoutMs = 60000)
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(ZURMA_LOCALSERVICE_BIN,
                        {"--port", "0", "--cache-dir", m_dir.path(), "--quiet"});
        if (!m_process.waitForStarted())
            return false;
        static const QRegularExpression listening("listening on 127\\.0\\.0\\.1:(\\d+)");
        QString out;
        // Output is accumulated because the announcement may arrive in pieces. The timeout applies
        // to each wait for output, not to the whole loop.
        while (m_process.waitForReadyRead(timeoutMs)) {
            out += QString::fromUtf8(m_process.readAllStandardOutput());
            auto match = listening.match(out);
            if (match.hasMatch()) {
                m_port = match.captured(1).toInt();
                return true;
            }
        }
        return false;
    }
    ~LocalService()
    {
        // Waiting here lets the process end before m_dir, destroyed after m_process, removes its
        // folder.
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
