#pragma once

#include "BufferVideoItem.h"
#include "PlayDetailListModel.h"
#include "QUROBarrageModelItem.h"
#include "QUROVideoDetailInfoModel.h"
#include "QUROVideoKnowledgeDetailModel.h"
#include "QUROVideoKnowledgeRecommendModel.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The player window's data: loads a programme or a course (detail, episodes,
// bonus clips, comments) and the streams of the queued episodes. Each load
// replaces the previous one; late replies of an older load are dropped.
class QURODDesktopPlayerViewItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the player window")
    Q_PROPERTY(QString title READ title NOTIFY detailChanged)
    Q_PROPERTY(PlayDetailListModel *sideList READ sideList CONSTANT)
    Q_PROPERTY(int currentEpisode READ currentEpisode NOTIFY currentEpisodeChanged)
    // What plays, for the parents' history.
    Q_PROPERTY(QString programmeId READ programmeId NOTIFY detailChanged)
    Q_PROPERTY(QString coverUrl READ coverUrl NOTIFY detailChanged)
    Q_PROPERTY(QString episodeId READ episodeId NOTIFY currentEpisodeChanged)

public:
    using Success = std::function<void(const QVariantMap &reply)>;
    using Failure = std::function<void(const QString &error)>;
    // Sends one POST; the desktop client unless a test replaces it.
    using Requester = std::function<void(const QString &path, const QVariantMap &params, QObject *context,
                                         Success success, Failure failure)>;

    explicit QURODDesktopPlayerViewItem(QObject *parent = nullptr);

    void setRequester(Requester requester);
    void setController(QObject *controller) { m_controller = controller; }
    QObject *controller() const { return m_controller; }

    // Starts loading what `datas` names: "knowledgeId" for a course, else a
    // programme ("resId" and the rest of the map as the detail request).
    void load(const QVariantMap &datas);

    QString title() const;
    QString programmeId() const;
    QString coverUrl() const;
    QString episodeId() const { return episode(m_currentEpisode).id; }
    PlayDetailListModel *sideList() const { return m_sideList; }
    const std::optional<QUROVideoDetailInfoModel> &currentPlayModel() const { return m_currentPlayModel; }
    const std::optional<QUROVideoKnowledgeDetailModel> &currentKnowledgePlayModel() const
    {
        return m_currentKnowledgePlayModel;
    }
    const QList<QUROVideoKnowledgeRecommendModel> &recommendItems() const { return m_recommendItems; }
    const QList<QUROBarrageModelItem> &barrageItems() const { return m_barrageItems; }
    // Episodes then bonus clips, in side-list order.
    const QList<QUROVideoDetailInfoModel> &playRigthListItems() const { return m_entries; }
    int currentEpisode() const { return m_currentEpisode; }
    void setCurrentEpisode(int episode);
    QUROVideoDetailInfoModel episode(int index) const { return m_entries.value(index); }
    int episodeCount() const { return int(m_entries.size()); }

    // Asks for the streams of every episode from `from` on that has none;
    // streamsReady() follows once none is outstanding.
    void fetchStreams(int from);
    // The streams of an episode (empty until fetched, or when it has none).
    QList<QUROVideoPlayInfo> streams(int episode) const;
    int outstandingStreamRequests() const;

signals:
    void detailChanged();
    void episodesChanged();
    void currentEpisodeChanged();
    void barrageLoadFinished();
    void streamsReady();

private:
    void request(const QString &path, const QVariantMap &params, std::function<void(const QVariant &body)> done);
    void loadProgramme(const QVariantMap &params);
    void loadCourse(const QVariantMap &params);
    void loadProgrammeLists(const QUROVideoDetailInfoModel &detail);
    void loadCourseLists(const QUROVideoKnowledgeDetailModel &detail);
    void listPartDone();
    void rebuildSideList();
    void streamAnswered(int generation, int episode, const QVariant &body, bool failed);

    Requester m_requester;
    QPointer<QObject> m_controller;
    PlayDetailListModel *m_sideList;
    int m_generation = 0;

    std::optional<QUROVideoDetailInfoModel> m_currentPlayModel;
    std::optional<QUROVideoKnowledgeDetailModel> m_currentKnowledgePlayModel;
    QList<QUROVideoDetailInfoModel> m_episodes;
    QList<QUROVideoDetailInfoModel> m_bonusClips;
    QList<QUROVideoDetailInfoModel> m_entries;
    QList<QUROVideoKnowledgeRecommendModel> m_recommendItems;
    QList<QUROBarrageModelItem> m_barrageItems;
    int m_pendingListParts = 0;
    int m_currentEpisode = -1;

    QList<BufferVideoItem> m_buffer; // one per entry
    mutable QMutex m_counterLock;
    int m_outstanding = 0; // stream requests not yet answered
};
