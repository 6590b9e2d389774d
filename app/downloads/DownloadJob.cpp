/*
 * Downloads one file into a ".part" beside its target, resuming from the bytes already there, and
 * renames it when complete. start() resets the counters and calls request(); the reply's signals
 * then lead through readHeaders() and readData() to replyFinished() and complete(). A broken
 * connection goes to retryLater(), whose timer calls request() again, a part that does not match
 * the server goes to restartClean(), and other errors end in fail(). m_reply is the shared mark of
 * a live request: dropReply() clears it, so callers test it after any step that may have ended the
 * job.
 */
#include "downloads/DownloadJob.h"

#include "downloads/DownloadLogging.h"
#include "downloads/DownloadReasons.h"
#include "downloads/FreeSpaceProbe.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <unistd.h>

namespace {

// Shared by all jobs; a change counts from the next broken connection.
DownloadJob::Retry g_retry;

// The disk is looked at again after this many bytes.
constexpr qint64 kSpaceCheckBytes = 64 * 1024;
// Qt aborts a reply after this long without any bytes, which then takes the retry path.
constexpr int kTransferTimeoutMs = 30000;

struct ContentRange
{
    qint64 first = -1;
    qint64 total = 0;
};

// "bytes 100-199/1000".
ContentRange parseContentRange(const QByteArray &header)
{
    static const QRegularExpression pattern(QStringLiteral("^bytes (\\d+)-(\\d+)/(\\d+)$"));
    const auto match = pattern.match(QString::fromLatin1(header.trimmed()));
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toLongLong(), match.captured(3).toLongLong()};
}

} // namespace

DownloadJob::DownloadJob(DownloadRecord record, QString filePath, QNetworkAccessManager *network,
                         const FreeSpaceProbe *space, QObject *parent)
    : QObject(parent)
    , m_record(std::move(record))
    , m_path(std::move(filePath))
    , m_network(network)
    , m_space(space)
{
    m_retryTimer.setSingleShot(true);
    // Goes to request() and not start(), which would reset the attempts and retry without end.
    connect(&m_retryTimer, &QTimer::timeout, this, &DownloadJob::request);
}

DownloadJob::~DownloadJob()
{
    dropReply();
}

void DownloadJob::setRetry(Retry retry)
{
    g_retry = retry;
}

qint64 DownloadJob::secondsLeft() const
{
    return m_record.totalBytes > 0 ? m_rate.secondsFor(m_record.totalBytes - m_record.receivedBytes) : -1;
}

QString DownloadJob::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

void DownloadJob::start()
{
    m_attempt = 0;
    m_restarted = false;
    m_retryTimer.stop();
    m_rate.reset();
    request();
}

void DownloadJob::stop()
{
    // The part stays on disk, so a later start() resumes it. The record's state is left to the
    // caller.
    dropReply();
    m_retryTimer.stop();
    m_part.close();
    m_rate.reset();
}

bool DownloadJob::openPart()
{
    if (m_part.isOpen())
        return true;
    m_part.setFileName(m_path + QStringLiteral(".part"));
    // Append keeps the existing bytes and puts new ones at the end, also after a resize to 0.
    // Unbuffered makes size() and the count from write() tell what the system has taken.
    if (!m_part.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    m_part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

void DownloadJob::request()
{
    dropReply();
    m_record.state = DownloadState::Running;
    m_record.reason.clear();
    if (!openPart()) {
        fail(downloadreasons::folderUnusable());
        return;
    }
    // The part's real size decides where to resume, not the count in the record.
    m_offset = m_part.size();
    if (m_record.totalBytes > 0 && m_offset > m_record.totalBytes) {
        m_part.resize(0);
        m_offset = 0;
    }
    m_record.receivedBytes = m_offset;
    // Nothing is left to ask for; a range starting at the end would be answered with 416.
    if (m_record.totalBytes > 0 && m_offset == m_record.totalBytes) {
        complete();
        return;
    }
    const qint64 remaining = m_record.totalBytes > 0 ? m_record.totalBytes - m_offset : 0;
    if (!m_space->fits(folder(), remaining)) {
        fail(downloadreasons::diskFull());
        return;
    }
    QNetworkRequest request{QUrl(m_record.url)};
    // Bytes on the wire are bytes of the file: no transparent decompression.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(kTransferTimeoutMs);
    if (m_offset > 0) {
        // A part of 4096 bytes asks for "bytes=4096-". If-Range makes the server send the whole
        // file with 200 when its tag has changed.
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_offset) + '-');
        if (!m_record.etag.isEmpty())
            request.setRawHeader("If-Range", m_record.etag.toUtf8());
    }
    m_headersRead = false;
    m_sinceSpaceCheck = 0;
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &DownloadJob::readHeaders);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadJob::readData);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadJob::replyFinished);
    emit stateChanged();
}

void DownloadJob::readHeaders()
{
    // Both metaDataChanged and readData() call this, but one reply's headers must be handled once:
    // a second pass could empty the part again.
    if (m_headersRead || !m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        return;  // no answer yet
    m_headersRead = true;
    const QString etag = QString::fromUtf8(m_reply->rawHeader("ETag"));
    if (status == 206) {
        const ContentRange range = parseContentRange(m_reply->rawHeader("Content-Range"));
        const bool otherVersion = !m_record.etag.isEmpty() && !etag.isEmpty() && etag != m_record.etag;
        // The bytes may be appended only if they start exactly at the part's end and belong to the
        // same version of the file.
        if (range.first != m_offset || range.total <= 0 || otherVersion) {
            restartClean();
            return;
        }
        m_record.totalBytes = range.total;
    } else if (status == 200) {
        // The body starts at byte 0, so the old part must go first or the new bytes would follow
        // it.
        if (m_offset > 0) {
            qCInfo(lcDownloads).noquote() << "服务器返回了整个文件，从头下载：" << m_record.fileName;
            m_part.resize(0);
            m_offset = 0;
            m_record.receivedBytes = 0;
        }
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // 0 means unknown; the bytes are still received, but complete() then fails the job because
        // it cannot check the size.
        m_record.totalBytes = length.isValid() ? length.toLongLong() : 0;
        m_record.etag.clear();
    } else if (status == 416) {
        restartClean();
        return;
    } else {
        fail(downloadreasons::httpStatus(status));
        return;
    }
    if (!etag.isEmpty())
        m_record.etag = etag;
    if (m_record.totalBytes > 0 && !m_space->fits(folder(), m_record.totalBytes - m_offset)) {
        fail(downloadreasons::diskFull());
        return;
    }
    emit progressed();
}

void DownloadJob::readData()
{
    // The headers come first: they may empty the part or end the job, and both must happen before
    // bytes are written.
    readHeaders();
    if (!m_reply || !m_headersRead)
        return;
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty())
        return;
    const qint64 written = m_part.write(data);
    if (written > 0) {
        m_record.receivedBytes += written;
        m_rate.add(written);
        m_sinceSpaceCheck += written;
        // New bytes clear the count, so only breaks in a row without progress use up the attempts.
        m_attempt = 0;
    }
    if (written != data.size()) {
        qCWarning(lcDownloads).noquote() << "写入失败：" << m_part.errorString();
        fail(downloadreasons::diskFull());
        return;
    }
    if (m_sinceSpaceCheck >= kSpaceCheckBytes) {
        m_sinceSpaceCheck = 0;
        if (!m_space->fits(folder(), 0)) {
            fail(downloadreasons::diskFull());
            return;
        }
    }
    emit progressed();
}

void DownloadJob::replyFinished()
{
    if (!m_reply)
        return;
    // Takes the bytes still waiting in the reply before the size is judged.
    readData();
    if (!m_reply)
        return;  // the data ended the job
    QNetworkReply *reply = m_reply;
    // Cleared first, so dropReply() in the paths below does not abort a finished reply.
    // deleteLater() keeps it readable until this method returns.
    m_reply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        fail(downloadreasons::httpStatus(status));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        retryLater(reply->errorString());
        return;
    }
    complete();
}

void DownloadJob::complete()
{
    const qint64 size = m_part.size();
    if (m_record.totalBytes <= 0) {
        fail(downloadreasons::sizeUnknown());
        return;
    }
    if (size < m_record.totalBytes) {
        // A connection can end early without an error: 700 of 1000 bytes is retried and resumes at
        // 700.
        retryLater(QStringLiteral("%1/%2").arg(size).arg(m_record.totalBytes));
        return;
    }
    if (size > m_record.totalBytes) {
        restartClean();
        return;
    }
    ::fsync(m_part.handle());
    // Closed only after the sync, which needs the open handle.
    m_part.close();
    // QFile::rename does not overwrite, so an older file at the target is removed first.
    QFile::remove(m_path);
    if (!QFile::rename(m_part.fileName(), m_path)) {
        fail(downloadreasons::folderUnusable());
        return;
    }
    m_record.receivedBytes = m_record.totalBytes;
    m_record.state = DownloadState::Done;
    m_record.reason.clear();
    m_rate.reset();
    qCInfo(lcDownloads).noquote() << "下载完成：" << m_record.fileName << m_record.totalBytes;
    emit stateChanged();
}

void DownloadJob::restartClean()
{
    // One clean restart per start(); a second mismatch fails, or the two sides could go round
    // forever.
    if (m_restarted) {
        fail(downloadreasons::inconsistent());
        return;
    }
    qCInfo(lcDownloads).noquote() << "断点与服务器上的文件不符，从头下载：" << m_record.fileName;
    m_restarted = true;
    dropReply();
    m_part.resize(0);
    m_record.etag.clear();
    // With part, tag and total all cleared, the next request sends no range and takes its size
    // from the server.
    m_record.totalBytes = 0;
    request();
}

void DownloadJob::retryLater(const QString &why)
{
    dropReply();
    if (++m_attempt > g_retry.attempts) {
        fail(downloadreasons::connectionLost(why));
        return;
    }
    qCInfo(lcDownloads).noquote() << "连接中断，稍后续传：" << m_record.fileName << why;
    m_record.reason = downloadreasons::retrying();
    // The delay doubles: with three attempts and a first delay of 1 s the waits are 1, 2 and 4 s,
    // and the fourth break fails.
    m_retryTimer.start(g_retry.firstDelay * (1 << (m_attempt - 1)));
    emit stateChanged();
}

void DownloadJob::fail(const QString &reason)
{
    stop();
    // Read from disk after the part is closed; a missing part gives 0.
    m_record.receivedBytes = QFileInfo(m_path + QStringLiteral(".part")).size();
    m_record.state = DownloadState::Failed;
    m_record.reason = reason;
    qCWarning(lcDownloads).noquote() << "下载失败：" << m_record.fileName << reason;
    emit stateChanged();
}

void DownloadJob::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // Disconnected before the abort, whose finished signal would otherwise come back as a broken
    // connection.
    disconnect(reply, nullptr, this, nullptr);
    // Not inside the reply's own signal: aborted from the event loop.
    QMetaObject::invokeMethod(
        reply,
        [reply] {
            reply->abort();
            reply->deleteLater();
        },
        Qt::QueuedConnection);
}

#include "moc_DownloadJob.cpp"
