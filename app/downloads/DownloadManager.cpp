/*
 * Runs the download queue and keeps three things in agreement: the list shown on the page, the
 * index on disk and the running jobs. The list is the working copy: schedule picks Queued rows
 * from it, and jobs report back into it through setRecord. State changes are written to the index
 * at once, while byte counts collect in m_unsaved and are written by the timer. Whatever frees a
 * job or queues a row has to be followed by schedule for waiting downloads to move on.
 */
#include "downloads/DownloadManager.h"

#include "downloads/DownloadJob.h"
#include "downloads/DownloadLogging.h"
#include "downloads/DownloadText.h"
#include "downloads/OfflineRight.h"
#include "core/ClientSettings.h"
#include "network/QUROUserInfoViewModel.h"

#include <QCryptographicHash>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

// Rows on the page move four times a second; the index is written once a second.
constexpr int kTickMs = 250;
// With a tick of 250 ms, every fourth tick writes, which makes 1000 ms.
constexpr int kTicksPerWrite = 4;

// "<episode>-<clarity>-<hash>.mp4": readable, and unique per episode and
// clarity even when their ids hold characters a file name cannot.
QString fileNameFor(const DownloadEpisode &episode)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    // The newline keeps the two ids apart in the hash: "a" with "bc" and "ab" with "c" would
    // otherwise give the same key.
    const QString key = episode.episodeId + QLatin1Char('\n') + episode.clarity;
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    // Works on a copy, since replace changes the string in place. "a/b" and "a:b" both read "a_b"
    // here; the hash, taken from the raw ids, tells them apart.
    QString readable = QString(episode.episodeId).replace(unsafe, QStringLiteral("_")).left(40);
    QString clarity = QString(episode.clarity).replace(unsafe, QStringLiteral("_")).left(8);
    return QStringLiteral("%1-%2-%3.mp4").arg(readable.isEmpty() ? QStringLiteral("episode") : readable, clarity,
                                              QString::fromLatin1(hash));
}

DownloadRecord recordFor(const DownloadEpisode &episode)
{
    DownloadRecord record;
    // Assigns just the episode part of the record; the remaining fields keep their defaults.
    static_cast<DownloadEpisode &>(record) = episode;
    record.episodeIndex = qMax(0, episode.episodeIndex);
    record.fileName = fileNameFor(episode);
    record.rightCheckedAt = QDateTime::currentDateTimeUtc();
    return record;
}

// Paused and Failed count as unfinished too.
bool isUnfinished(DownloadState state)
{
    return state != DownloadState::Done;
}

} // namespace

DownloadManager::DownloadManager(const QString &folder, QUROUserInfoViewModel *session, QObject *parent)
    : QObject(parent)
    , m_index(folder)
    , m_session(session)
{
    m_list.setRecords(m_index.load());
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &DownloadManager::tick);
    connect(&ClientSettings::instance(), &ClientSettings::downloadLimitChanged, this, &DownloadManager::schedule);
    // Started from the event loop, so the owner can set the probe first.
    QTimer::singleShot(0, this, &DownloadManager::schedule);
    if (m_session)
        connect(m_session, &QUROUserInfoViewModel::sessionChanged, this, &DownloadManager::recheckRights);
}

// The final byte counts are collected from the jobs first and then written in one flush, so the
// next start resumes from them.
DownloadManager::~DownloadManager()
{
    for (DownloadJob *job : std::as_const(m_jobs)) {
        job->stop();
        setRecord(job->record(), false);
    }
    flushProgress();
}

DownloadManager *DownloadManager::shareInstance()
{
    static auto *manager = new DownloadManager(DownloadIndex::defaultFolder(), QUROUserInfoViewModel::shareInstance());
    return manager;
}

DownloadManager *DownloadManager::create(QQmlEngine *, QJSEngine *)
{
    auto *manager = shareInstance();
    // Without this the QML engine would take ownership of the object and could delete the instance
    // that C++ code shares.
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

bool DownloadManager::maySave(const DownloadEpisode &episode) const
{
    return !episode.vip || (m_session && m_session->signedIn() && m_session->isVip());
}

// Gives one outcome per episode, in the order asked. The checks run before the insert, so a
// refused episode leaves neither a row nor an index entry. Only the VIP and limit refusals emit a
// message.
QList<DownloadManager::Enqueued> DownloadManager::enqueue(const QList<DownloadEpisode> &episodes)
{
    QList<Enqueued> outcomes;
    for (const DownloadEpisode &episode : episodes) {
        if (!maySave(episode)) {
            outcomes.append(Enqueued::NeedsVip);
            emit refused(QStringLiteral("开通会员后才能下载会员节目"));
            continue;
        }
        if (overLimit()) {
            outcomes.append(Enqueued::OverLimit);
            emit refused(QStringLiteral("下载已占满设置的空间上限，请在设置中调整"));
            continue;
        }
        DownloadRecord record = recordFor(episode);
        if (!DownloadIndex::isAcceptedUrl(record.url) || !isOpen()) {
            outcomes.append(Enqueued::NotSaved);
            continue;
        }
        const auto same = [&record](const DownloadRecord &r) { return r.fileName == record.fileName; };
        // Read afresh for each episode, so the same one listed twice in a call yields Added and
        // then AlreadyThere.
        const QList<DownloadRecord> existing = records();
        if (std::any_of(existing.begin(), existing.end(), same)) {
            outcomes.append(Enqueued::AlreadyThere);
            continue;
        }
        // The index assigns the id that the list, the jobs and the signals use. An id of 0 or less
        // counts as a failed insert.
        record.id = m_index.insert(record);
        if (record.id <= 0) {
            outcomes.append(Enqueued::NotSaved);
            continue;
        }
        m_list.append(record);
        outcomes.append(Enqueued::Added);
        emit stateChanged(record.id);
    }
    schedule();
    return outcomes;
}

// A limit of 0 or less means no limit. Reaching it is enough: 1000 bytes used of 1000 is over.
bool DownloadManager::overLimit() const
{
    const qint64 limit = ClientSettings::instance().downloadLimitBytes();
    return limit > 0 && usedBytes() >= limit;
}

// Starts Queued rows from the top of the list until kParallel jobs exist. Jobs already running are
// left alone, even past the limit.
void DownloadManager::schedule()
{
    // Past the limit the queue waits (for a higher limit or a deleted file).
    if (overLimit())
        return;
    for (int i = 0; i < m_list.count() && m_jobs.size() < kParallel; ++i) {
        const DownloadRecord &record = m_list.at(i).record;
        if (record.state == DownloadState::Queued && !m_jobs.contains(record.id))
            startJob(record);
    }
}

void DownloadManager::startJob(const DownloadRecord &record)
{
    auto *job = new DownloadJob(record, m_index.filePath(record), &m_network, &m_space, this);
    // Registered and connected before start, so a state reported during start is handled and the
    // row cannot be given a second job.
    m_jobs.insert(record.id, job);
    connect(job, &DownloadJob::progressed, this, &DownloadManager::jobProgressed);
    connect(job, &DownloadJob::stateChanged, this, [this, job] { jobStateChanged(job); });
    job->start();
}

// Keeps what the job last knew, then lets it go. Callers set a new state only afterwards, because
// the job's record would overwrite it. Does nothing without a job.
void DownloadManager::stopJob(qint64 id)
{
    DownloadJob *job = m_jobs.take(id);
    if (!job)
        return;
    job->stop();
    setRecord(job->record(), false);
    job->deleteLater();
}

// Arriving data only wakes the timer, so many signals between two ticks cost one row update.
void DownloadManager::jobProgressed()
{
    if (!m_tick.isActive())
        m_tick.start();
}

void DownloadManager::tick()
{
    for (DownloadJob *job : std::as_const(m_jobs)) {
        m_list.update({job->record(), job->speed(), job->secondsLeft()});
        m_unsaved.insert(job->record().id);
    }
    emit usedBytesChanged();
    if (++m_ticks % kTicksPerWrite == 0)
        flushProgress();
    // jobProgressed starts the timer again when a later job receives data.
    if (m_jobs.isEmpty())
        m_tick.stop();
}

// A job waiting to retry has not ended: it stays in m_jobs and keeps its place among the parallel
// ones.
void DownloadManager::jobStateChanged(DownloadJob *job)
{
    const DownloadRecord record = job->record();
    const bool ended = record.state == DownloadState::Done || record.state == DownloadState::Failed;
    if (ended) {
        m_jobs.remove(record.id);
        // Deleted later because this runs inside the job's own signal.
        job->deleteLater();
    }
    setRecord(record, true);
    emit stateChanged(record.id);
    emit usedBytesChanged();
    if (ended)
        schedule();
}

void DownloadManager::setRecord(const DownloadRecord &record, bool writeNow)
{
    const int row = m_list.rowOf(record.id);
    // A record whose row is gone is dropped, so it is not written back to the index either.
    if (row < 0)
        return;
    // Starts from the shown row to keep its speed and time left.
    DownloadListModel::Row shown = m_list.at(row);
    shown.record = record;
    m_list.update(shown);
    if (writeNow) {
        m_index.update(record);
        m_unsaved.remove(record.id);
    } else {
        m_unsaved.insert(record.id);
    }
}

void DownloadManager::flushProgress()
{
    for (qint64 id : std::as_const(m_unsaved))
        if (auto current = record(id))
            m_index.update(*current);
    m_unsaved.clear();
}

QString DownloadManager::playRefusal(qint64 id)
{
    auto current = record(id);
    if (!current)
        return QStringLiteral("找不到这个下载");
    // The check works on a copy; setRecord puts it into the list before schedule looks there for
    // work.
    if (m_index.reconcile(*current)) {
        setRecord(*current, true);
        emit stateChanged(id);
        schedule();
        return QStringLiteral("文件不完整，正在重新下载");
    }
    return offlineright::refusal(*current, QDateTime::currentDateTimeUtc());
}

void DownloadManager::recheckRights()
{
    // Only an answer of the service this run says anything about the member.
    if (m_session && m_session->signedIn() && m_session->mesUserInfo())
        confirmRights(m_session->isVip());
}

void DownloadManager::confirmRights(bool vip)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const DownloadRecord &listed : records()) {
        if (!listed.vip)
            continue;
        // A member without VIP stops receiving VIP episodes too.
        if (!vip && m_jobs.contains(listed.id)) {
            stopJob(listed.id);
            setState(listed.id, DownloadState::Paused);
        }
        // Read again, since stopping the job may have changed the byte count and state; writing
        // the older copy back would undo the pause.
        DownloadRecord r = *record(listed.id);
        // A null time marks the right as no longer confirmed.
        r.rightCheckedAt = vip ? now : QDateTime();
        setRecord(r, true);
    }
}

// Clears the old reason, so a failure text does not linger on a row that is paused or queued
// again.
void DownloadManager::setState(qint64 id, DownloadState state)
{
    auto current = record(id);
    if (!current)
        return;
    current->state = state;
    current->reason.clear();
    setRecord(*current, true);
    emit stateChanged(id);
}

// A Failed download can be paused as well; finished, already paused and unknown ones are left as
// they are.
void DownloadManager::pause(qint64 id)
{
    const auto current = record(id);
    if (!current || !isUnfinished(current->state) || current->state == DownloadState::Paused)
        return;
    stopJob(id);
    setState(id, DownloadState::Paused);
    schedule();
}

void DownloadManager::resume(qint64 id)
{
    const auto current = record(id);
    if (!current || (current->state != DownloadState::Paused && current->state != DownloadState::Failed))
        return;
    // Asked again because the membership may have changed since the episode was queued.
    if (!maySave(*current)) {
        emit refused(QStringLiteral("开通会员后才能下载会员节目"));
        return;
    }
    // Only queues the row; it starts when a place is free and the limit allows.
    setState(id, DownloadState::Queued);
    schedule();
}

void DownloadManager::cancel(qint64 id)
{
    const auto current = record(id);
    if (current && isUnfinished(current->state))
        forget(id, false);
}

void DownloadManager::remove(qint64 id)
{
    if (record(id))
        forget(id, true);
}

// The caller makes sure the row exists. The job stops before its part is deleted, and the id
// leaves m_unsaved after that, because stopJob puts it there. The paths come from the record, so
// it is read before the row is removed.
void DownloadManager::forget(qint64 id, bool withFile)
{
    stopJob(id);
    const auto current = record(id);
    QFile::remove(m_index.partPath(*current));
    if (withFile)
        QFile::remove(m_index.filePath(*current));
    m_index.remove(id);
    m_unsaved.remove(id);
    m_list.remove(id);
    emit stateChanged(id);
    emit usedBytesChanged();
    schedule();
}

// Does not call schedule between rows, which would start queued downloads further down the list.
void DownloadManager::pauseAll()
{
    for (const DownloadRecord &r : records())
        if (r.state == DownloadState::Queued || r.state == DownloadState::Running) {
            stopJob(r.id);
            setState(r.id, DownloadState::Paused);
        }
}

// Skips VIP episodes the member may not save, without a message, and schedules once after all
// states are set.
void DownloadManager::startAll()
{
    for (const DownloadRecord &r : records())
        if ((r.state == DownloadState::Paused || r.state == DownloadState::Failed) && maySave(r))
            setState(r.id, DownloadState::Queued);
    schedule();
}

// Counts from the records, not the disk. A finished file of 500 bytes and a paused one with 120 of
// 400 make 620.
qint64 DownloadManager::usedBytes() const
{
    qint64 used = 0;
    for (int i = 0; i < m_list.count(); ++i) {
        const DownloadRecord &r = m_list.at(i).record;
        used += r.state == DownloadState::Done ? r.totalBytes : r.receivedBytes;
    }
    return used;
}

QString DownloadManager::usedText() const
{
    return downloadtext::bytes(usedBytes());
}

std::optional<DownloadRecord> DownloadManager::record(qint64 id) const
{
    const int row = m_list.rowOf(id);
    return row < 0 ? std::nullopt : std::optional(m_list.at(row).record);
}

// A snapshot, so callers can change the list while looping over it.
QList<DownloadRecord> DownloadManager::records() const
{
    QList<DownloadRecord> all;
    for (int i = 0; i < m_list.count(); ++i)
        all.append(m_list.at(i).record);
    return all;
}

#include "moc_DownloadManager.cpp"
