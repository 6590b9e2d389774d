#pragma once

#include "support/WaitFor.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// The local service serving media on loopback, optionally paced to `rate`
// bytes per second. It can be stopped and started again on the same port.
// Every service of a test program shares one cache folder, so the media are
// made once.
class MediaService
{
public:
    explicit MediaService(qint64 rate = 0)
        : m_rate(rate)
    {
    }
    ~MediaService() { stop(); }

    static QString binary() { return QStringLiteral(ZURMA_LOCALSERVICE_BIN); }
    static QString cacheDir()
    {
        static QTemporaryDir dir;
        return dir.path();
    }

    // Starts the service (on the port it had before, after a stop).
    bool start(int timeoutMs = 180000)
    {
        m_output.clear();
        QStringList arguments{"--port", QString::number(m_port), "--cache-dir", cacheDir(), "--db",
                              m_state.filePath(QStringLiteral("service.db")), "--exit-with-parent"};
        if (m_rate > 0)
            arguments << "--media-rate" << QString::number(m_rate);
        m_process.start(binary(), arguments);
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

    // Ends the service at once: open connections drop.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    QString videoPath(const QString &clip, const QString &clarity) const
    {
        return QStringLiteral("/media/video/%1_%2.mp4").arg(clip, clarity);
    }
    QString videoUrl(const QString &clip, const QString &clarity) const { return baseUrl() + videoPath(clip, clarity); }
    // The file the service sends for that address.
    static QString videoFile(const QString &clip, const QString &clarity)
    {
        return cacheDir() + QStringLiteral("/media/video/%1_%2.mp4").arg(clip, clarity);
    }

    // The request lines printed since the last start ("GET /path -> 206 (3 ms)").
    QStringList requests(const QString &path)
    {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        QStringList lines;
        for (const QString &line : m_output.split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("GET ") + path + QLatin1Char(' ')))
                lines << line;
        return lines;
    }

    // Sets a fault of the service's development endpoint ({"path", "status", ...}).
    bool setFault(const QByteArray &json) { return dev("POST", json); }
    bool clearFaults() { return dev("DELETE", {}); }

private:
    bool dev(const QByteArray &method, const QByteArray &body)
    {
        QNetworkAccessManager manager;
        QNetworkRequest request{QUrl(baseUrl() + QStringLiteral("/dev/faults"))};
        request.setRawHeader("X-Zurma-Dev", "1");
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
        waitFor([reply] { return reply->isFinished(); });
        const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        return ok;
    }

    qint64 m_rate;
    int m_port = 0;
    QTemporaryDir m_state;
    QProcess m_process;
    QString m_output;
};
