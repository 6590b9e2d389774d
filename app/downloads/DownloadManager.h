#pragma once

#include "downloads/DownloadEpisode.h"
#include "downloads/DownloadIndex.h"
#include "downloads/DownloadListModel.h"
#include "downloads/FreeSpaceProbe.h"

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class DownloadJob;
class QJSEngine;
class QQmlEngine;
class QUROUserInfoViewModel;

// The downloads of the signed-in family: a queue of episodes received two at
// a time, kept in the index so that a restart (or a crash) continues from
// the bytes already on disk.
class DownloadManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(DownloadListModel *downloads READ downloads CONSTANT)
    Q_PROPERTY(qint64 usedBytes READ usedBytes NOTIFY usedBytesChanged)
    Q_PROPERTY(QString usedText READ usedText NOTIFY usedBytesChanged)

public:
    static constexpr int kParallel = 2;

    // What became of one episode asked for.
    enum class Enqueued { Added, AlreadyThere, NeedsVip, OverLimit, NotSaved };

    // Downloads into `folder`; `session` says who may download VIP episodes.
    DownloadManager(const QString &folder, QUROUserInfoViewModel *session, QObject *parent = nullptr);
    ~DownloadManager() override;

    // The application's downloads (data folder, the app's session).
    static DownloadManager *shareInstance();
    static DownloadManager *create(QQmlEngine *, QJSEngine *);

    bool isOpen() const { return m_index.isOpen(); }
    QString folder() const { return m_index.folder(); }
    FreeSpaceProbe &freeSpace() { return m_space; }
    DownloadListModel *downloads() { return &m_list; }

    // Queues the episodes; a VIP episode only for a signed-in VIP member,
    // nothing once the downloads take the settings' limit.
    QList<Enqueued> enqueue(const QList<DownloadEpisode> &episodes);

    Q_INVOKABLE void pause(qint64 id);
    Q_INVOKABLE void resume(qint64 id);
    // Stops an unfinished download and forgets it with its part.
    Q_INVOKABLE void cancel(qint64 id);
    // Forgets a download and deletes its file.
    Q_INVOKABLE void remove(qint64 id);
    Q_INVOKABLE void pauseAll();
    Q_INVOKABLE void startAll();

    // Why download `id` may not play from the disk now; empty when it may.
    // A finished file found cut short or missing is queued again.
    QString playRefusal(qint64 id);
    QString filePathOf(const DownloadRecord &record) const { return m_index.filePath(record); }
    // The service just described the member: VIP episodes are confirmed
    // (a VIP member) or lapse (a member without VIP, whose VIP downloads stop).
    void confirmRights(bool vip);

    // Bytes the downloads take on disk (files and parts).
    qint64 usedBytes() const;
    QString usedText() const;
    std::optional<DownloadRecord> record(qint64 id) const;
    QList<DownloadRecord> records() const;
    int runningCount() const { return int(m_jobs.size()); }

signals:
    void usedBytesChanged();
    // An episode was not queued; the text to show.
    void refused(const QString &message);
    // A download was queued, started, paused, finished or failed.
    void stateChanged(qint64 id);

private:
    // The downloads take the room the settings allow, or more.
    bool overLimit() const;
    void schedule();
    void startJob(const DownloadRecord &record);
    void stopJob(qint64 id);
    void jobProgressed();
    // Shows the moving rows and now and then writes them to the index.
    void tick();
    void jobStateChanged(DownloadJob *job);
    // Shows `record`; writes it now, or with the next progress flush.
    void setRecord(const DownloadRecord &record, bool writeNow);
    void setState(qint64 id, DownloadState state);
    void forget(qint64 id, bool withFile);
    void flushProgress();
    bool maySave(const DownloadEpisode &episode) const;
    // Confirms the rights when the session holds an answer of the service.
    void recheckRights();

    DownloadIndex m_index;
    QPointer<QUROUserInfoViewModel> m_session;
    QNetworkAccessManager m_network;
    FreeSpaceProbe m_space;
    DownloadListModel m_list;
    QHash<qint64, DownloadJob *> m_jobs;
    QSet<qint64> m_unsaved;
    QTimer m_tick;
    int m_ticks = 0;
};
