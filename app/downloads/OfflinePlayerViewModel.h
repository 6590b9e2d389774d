#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "downloads/DownloadEpisode.h"

class DownloadManager;

// One kept episode playing from the disk, and the other finished episodes
// of its programme to go on with. Without a right to play it says why and
// gives no file.
class OfflinePlayerViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 downloadId READ downloadId WRITE setDownloadId NOTIFY changed)
    Q_PROPERTY(QUrl source READ source NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString episodeTitle READ episodeTitle NOTIFY changed)
    Q_PROPERTY(QString cover READ cover NOTIFY changed)
    Q_PROPERTY(QString programmeId READ programmeId NOTIFY changed)
    Q_PROPERTY(QString episodeId READ episodeId NOTIFY changed)
    // "播完这集就休息" ended the last episode: the calm card shows.
    Q_PROPERTY(bool resting READ isResting NOTIFY restingChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)
    // [{downloadId, title}] in episode order.
    Q_PROPERTY(QVariantList episodes READ episodes NOTIFY changed)

public:
    explicit OfflinePlayerViewModel(QObject *parent = nullptr);
    // Over `manager` instead of the application's.
    void setManager(DownloadManager *manager);

    qint64 downloadId() const { return m_id; }
    void setDownloadId(qint64 id);
    QUrl source() const { return m_source; }
    QString title() const { return m_record.programmeTitle; }
    QString episodeTitle() const;
    QString cover() const { return m_record.cover; }
    QString programmeId() const { return m_record.programmeId; }
    QString episodeId() const { return m_record.episodeId; }
    bool isResting() const { return m_resting; }
    Q_INVOKABLE void dismissRest();
    QString refusal() const { return m_refusal; }
    QVariantList episodes() const { return m_episodes; }

    // Moves to the next kept episode; false after the last one.
    Q_INVOKABLE bool playNext();
    // The episode played to its end: rest when the parents asked for it,
    // otherwise the next kept episode.
    Q_INVOKABLE void episodeEnded();

signals:
    void changed();
    void restingChanged();

private:
    void load();

    QPointer<DownloadManager> m_manager;
    qint64 m_id = 0;
    QUrl m_source;
    DownloadEpisode m_record; // empty when there is no such download
    bool m_resting = false;
    QString m_refusal;
    QVariantList m_episodes;
};
