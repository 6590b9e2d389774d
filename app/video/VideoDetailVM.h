#pragma once

#include "video/ClarityListModel.h"
#include "video/EpisodeRecord.h"
#include "video/HistoryShowRecord.h"
#include "video/RightItemRecord.h"
#include "video/SurroundingVideoRecord.h"
#include "video/CoinPayment.h"
#include "core/ChangedValues.h"
#include "video/VideoDetailNotifier.h"
#include "video/VideoViewProxy.h"
#include "video/ZurmaVideoDesktopInfo.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>


// The detail page's logic: one view proxy at a time over one store, and the
// values the page shows.
class VideoDetailVM : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEducation READ isEducation NOTIFY proxyChanged)
    Q_PROPERTY(ZurmaVideoDesktopInfo *desktopInfo READ desktopInfo CONSTANT)
    Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY hasVideoChanged)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString introduction READ introduction NOTIFY introductionChanged)
    Q_PROPERTY(bool isCollection READ isCollection NOTIFY isCollectionChanged)
    Q_PROPERTY(QString videoType READ videoType NOTIFY videoTypeChanged)
    Q_PROPERTY(QString videoHeat READ videoHeat NOTIFY videoHeatChanged)
    Q_PROPERTY(QString playingSummary READ getPlayingSummary NOTIFY playingSummaryChanged)
    Q_PROPERTY(QString alyId READ alyIdText NOTIFY alyIdChanged)
    Q_PROPERTY(int vipVideoFreeTime READ vipVideoFreeTimeSeconds NOTIFY vipVideoFreeTimeChanged)
    Q_PROPERTY(bool needToPay READ needToPay NOTIFY needToPayChanged)
    Q_PROPERTY(QString audioCover READ audioCoverText NOTIFY audioCoverChanged)
    Q_PROPERTY(RecordListBase *episodes READ episodes CONSTANT)
    Q_PROPERTY(int playingIndex READ playingIndex NOTIFY playingIndexChanged)
    Q_PROPERTY(QString playUrl READ playUrl NOTIFY playInfoChanged)
    // Counts the play addresses received: each one is a stream to open, also
    // at an address that already plays (episodes may share one).
    Q_PROPERTY(int playSerial READ playSerial NOTIFY playInfoChanged)
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY playInfoChanged)
    Q_PROPERTY(bool playAllowed READ playAllowed NOTIFY playInfoChanged)
    Q_PROPERTY(ClarityListModel *clarityItems READ clarityItems CONSTANT)
    Q_PROPERTY(RecordListBase *surroundingVideos READ surroundingVideos CONSTANT)
    Q_PROPERTY(RecordListBase *historyShows READ historyShows CONSTANT)
    Q_PROPERTY(RecordListBase *rightItems READ rightItems CONSTANT)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY sessionChanged)
    // What plays, for the parents' history: the programme (or lesson), its
    // cover and the episode.
    Q_PROPERTY(QString programmeId READ programmeId NOTIFY programmeIdChanged)
    Q_PROPERTY(QString coverUrl READ coverUrl NOTIFY coverUrlChanged)
    Q_PROPERTY(QString episodeId READ episodeId NOTIFY episodeIdChanged)
    // The coin payment dialog of a lesson.
    Q_PROPERTY(CoinPayment *payment READ payment CONSTANT)

public:
    explicit VideoDetailVM(QObject *parent = nullptr);
    ~VideoDetailVM() override;

    VideoDetailNotifier *notifier() const { return m_notifier; }
    VideoViewProxy *proxy() const { return m_proxy; }
    ZurmaVideoDesktopInfo *desktopInfo() const { return m_desktopInfo; }

    // Route arguments: "itemId" (a lesson) or "videoId" (a programme episode).
    Q_INVOKABLE void open(const QVariantMap &arguments);
    Q_INVOKABLE void updateRepository(bool isEducation);
    // Loads a detail; a failure with no detail shown (or a failed play
    // address) fails the load state, whose retry loads the same id again.
    Q_INVOKABLE void loadVideoInfo(const QString &id);
    LoadState *loadState() const { return m_loadState; }
    Q_INVOKABLE void onVideoPlayComplete(const QString &alyId);
    void addVideoProgressRecord(double positionMs, double durationMs, const QString &alyId);
    // Where the next stream of episode `alyId` starts (a resumed position);
    // 0 for the beginning. Setting 0 clears it.
    double startPositionMs(const QString &alyId) const;
    void setStartPosition(const QString &alyId, double positionMs);
    Q_INVOKABLE int getPlayVideoIndex(const QString &alyId) const;
    Q_INVOKABLE void userStateChange();
    Q_INVOKABLE void toggleCollection();
    Q_INVOKABLE bool isPlaying(const QString &alyId) const;

    bool isEducation() const { return m_isEducation; }
    bool hasVideo() const;
    QString title() const;
    QString introduction() const;
    bool isCollection() const;
    QString videoType() const;
    std::optional<QString> alyId() const;
    QString alyIdText() const { return alyId().value_or(QString()); }
    // The id of the episode or lesson video shown; empty before the first.
    QString episodeId() const;
    QString programmeId() const;
    QString coverUrl() const;
    QString videoHeat() const;
    QString getPlayingSummary() const;
    bool needToPay() const;
    // Seconds of free preview; nothing when the video has none.
    std::optional<qint64> vipVideoFreeTime() const;
    int vipVideoFreeTimeSeconds() const { return int(vipVideoFreeTime().value_or(0)); }
    std::optional<QString> getAudioCover() const;
    QString audioCoverText() const { return getAudioCover().value_or(QString()); }

    RecordListModel<EpisodeRecord> *episodes() const { return m_episodes; }
    int playingIndex() const { return getPlayVideoIndex(alyIdText()); }
    QString playUrl() const;
    int playSerial() const { return m_playSerial; }
    bool canPlay() const;
    bool playAllowed() const;
    ClarityListModel *clarityItems() const { return m_clarityItems; }
    RecordListModel<SurroundingVideoRecord> *surroundingVideos() const { return m_surroundingVideos; }
    RecordListModel<HistoryShowRecord> *historyShows() const { return m_historyShows; }
    RecordListModel<RightItemRecord> *rightItems() const { return m_rightItems; }
    bool signedIn() const;

    // Page actions.
    Q_INVOKABLE void tapFavourite();
    Q_INVOKABLE void tapRightItem(int index);
    // Signed in: the VIP purchase in the browser; otherwise sign-in.
    Q_INVOKABLE void openVip();
    // Hands the route URI of `routePath` (e.g. "mine/tologin") to the host.
    Q_INVOKABLE void jump(const QString &routePath);
    CoinPayment *payment() const { return m_payment; }

signals:
    void proxyChanged();
    // Something of the detail changed; each property then notifies on its
    // own when its value did.
    void detailChanged();
    void hasVideoChanged();
    void titleChanged();
    void introductionChanged();
    void isCollectionChanged();
    void programmeIdChanged();
    void coverUrlChanged();
    void episodeIdChanged();
    void videoTypeChanged();
    void videoHeatChanged();
    void playingSummaryChanged();
    void alyIdChanged();
    void vipVideoFreeTimeChanged();
    void needToPayChanged();
    void audioCoverChanged();
    void playingIndexChanged();
    void playInfoChanged();
    // The store's clarities changed (the model follows in place).
    void clarityItemsChanged();
    void listsChanged();
    // Its own signal: the right-hand list is rebuilt only when it changes.
    void rightItemsChanged();
    void sessionChanged();
    // The page goes away (sent while its state is still there).
    void closing();

private:
    // Rows of the lists, built from the store.
    QList<EpisodeRecord> episodeRows() const;
    QList<SurroundingVideoRecord> surroundingRows() const;
    QList<HistoryShowRecord> historyRows() const;
    QList<RightItemRecord> rightRows() const;

    VideoDetailNotifier *m_notifier;
    ZurmaVideoDesktopInfo *m_desktopInfo;
    ClarityListModel *m_clarityItems;
    RecordListModel<EpisodeRecord> *m_episodes;
    RecordListModel<SurroundingVideoRecord> *m_surroundingVideos;
    RecordListModel<HistoryShowRecord> *m_historyShows;
    RecordListModel<RightItemRecord> *m_rightItems;
    QPointer<VideoViewProxy> m_proxy;
    LoadState *m_loadState;
    QString m_loadingId;
    bool m_isEducation = false;
    CoinPayment *m_payment;
    QString m_startAlyId;
    int m_playSerial = 0;
    double m_startMs = 0;
    ChangedValues m_detailValues;
};
