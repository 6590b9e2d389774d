#pragma once

#include "downloads/DownloadRecord.h"
#include "downloads/TransferRate.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class FreeSpaceProbe;
class QNetworkAccessManager;
class QNetworkReply;

// Receives one file into "<file>.part", resuming from the bytes already
// there (Range, with If-Range when the entity tag is known). The part is
// renamed to the file only when its size matches the announced total; a
// dropped connection is retried from where it stopped.
class DownloadJob : public QObject
{
    Q_OBJECT

public:
    // How often and how soon a dropped connection is tried again; the delay
    // doubles with each attempt. Data arriving resets the count.
    struct Retry
    {
        int attempts = 5;
        std::chrono::milliseconds firstDelay{500};
    };

    DownloadJob(DownloadRecord record, QString filePath, QNetworkAccessManager *network, const FreeSpaceProbe *space,
                QObject *parent = nullptr);
    ~DownloadJob() override;

    static void setRetry(Retry retry);

    void start();
    // Stops receiving; the part stays for a later start.
    void stop();

    const DownloadRecord &record() const { return m_record; }
    // Bytes per second lately.
    double speed() const { return m_rate.bytesPerSecond(); }
    // -1 while unknown.
    qint64 secondsLeft() const;

signals:
    // Bytes arrived, or the total became known.
    void progressed();
    // Done, failed, or waiting to retry (the record says which).
    void stateChanged();

private:
    void request();
    bool openPart();
    void readHeaders();
    void readData();
    void replyFinished();
    void complete();
    // Drops what the part holds and asks for the whole file once.
    void restartClean();
    void retryLater(const QString &why);
    void fail(const QString &reason);
    void dropReply();
    QString folder() const;

    DownloadRecord m_record;
    QString m_path;
    QNetworkAccessManager *m_network;
    const FreeSpaceProbe *m_space;
    QFile m_part;
    QPointer<QNetworkReply> m_reply;
    QTimer m_retryTimer;
    TransferRate m_rate;
    qint64 m_offset = 0;
    qint64 m_sinceSpaceCheck = 0;
    int m_attempt = 0;
    bool m_headersRead = false;
    bool m_restarted = false;
};
