/*
 * Holds the state of one detail page and signals its changes. The view proxies are constructed
 * with this store, and VideoDetailVM listens to its signals and builds the page's rows and values
 * from the getters. Details and list entries are shared pointers to const objects, so a change
 * means a new object or a new list, not an edit of an entry.
 */
#pragma once

#include "video/ItemRecommend.h"
#include "video/PlayInfo.h"
#include "network/QUROClarityItem.h"
#include "video/VideoInfo.h"
#include "network/NetworkException.h"

#include <QList>
#include <QObject>

#include <memory>

using RightItemList = QList<std::shared_ptr<const IItem>>;

// The detail page's observable store; every setter notifies.
class VideoDetailNotifier : public QObject
{
    Q_OBJECT

public:
    explicit VideoDetailNotifier(QObject *parent = nullptr);

    // Never null: before the first detail it points to an empty VideoInfo whose id is absent. The
    // reference follows the store, so copy the pointer to keep one detail across a set.
    const VideoInfoPtr &videoInfo() const { return m_videoInfo; }
    const PlayInfo &playInfo() const { return m_playInfo; }
    const QList<QUROClarityItem> &clarityItems() const { return m_clarityItems; }
    const VideoInfoList &selectedWorks() const { return m_selectedWorks; }
    const RightItemList &rightItems() const { return m_rightItems; }
    const ItemRecommendList &historyShows() const { return m_historyShows; }
    const VideoInfoList &surroundingVideos() const { return m_surroundingVideos; }
    bool isCollected() const { return m_isCollected; }

    void setVideoInfo(VideoInfoPtr info);
    void setPlayInfo(PlayInfo info);
    void setClarityItems(QList<QUROClarityItem> items);
    void setSelectedWorks(VideoInfoList works);
    void setRightItems(RightItemList items);
    // The published list, changed in place; call notifyRightItems() after.
    RightItemList &rightItemsInPlace() { return m_rightItems; }
    // Without this call the rows built by VideoDetailVM::rightRows() stay as they were until the
    // next detailChanged.
    void notifyRightItems() { emit rightItemsChanged(); }
    void setHistoryShows(ItemRecommendList shows);
    void setSurroundingVideos(VideoInfoList videos);
    void setIsCollected(bool collected);

signals:
    void videoInfoChanged();
    void playInfoChanged();
    void clarityItemsChanged();
    void selectedWorksChanged();
    void rightItemsChanged();
    void historyShowsChanged();
    void surroundingVideosChanged();
    void isCollectedChanged();
    // The play address did not come (a copyright refusal is a playInfo).
    void playAddressFailed(const NetworkException &error);

private:
    VideoInfoPtr m_videoInfo;
    PlayInfo m_playInfo;
    QList<QUROClarityItem> m_clarityItems;
    VideoInfoList m_selectedWorks;
    RightItemList m_rightItems;
    ItemRecommendList m_historyShows;
    VideoInfoList m_surroundingVideos;
    bool m_isCollected = false;
};
