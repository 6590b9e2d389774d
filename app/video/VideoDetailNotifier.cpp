/*
 * Writes the state of the detail page and announces each write. A setter stores the new value
 * first and signals afterwards, so a slot that calls the getter gets the new value. There is no
 * comparison with the old value: setting an equal one signals again, and VideoDetailVM counts on
 * that for repeated play addresses.
 */
#include "video/VideoDetailNotifier.h"

VideoDetailNotifier::VideoDetailNotifier(QObject *parent)
    : QObject(parent)
    , m_videoInfo(std::make_shared<const VideoInfo>())
{
}

void VideoDetailNotifier::setVideoInfo(VideoInfoPtr info)
{
    // Null becomes an empty VideoInfo, so readers may dereference videoInfo() without a check.
    m_videoInfo = info ? std::move(info) : std::make_shared<const VideoInfo>();
    emit videoInfoChanged();
}

void VideoDetailNotifier::setPlayInfo(PlayInfo info)
{
    m_playInfo = std::move(info);
    emit playInfoChanged();
}

void VideoDetailNotifier::setClarityItems(QList<QUROClarityItem> items)
{
    m_clarityItems = std::move(items);
    emit clarityItemsChanged();
}

void VideoDetailNotifier::setSelectedWorks(VideoInfoList works)
{
    m_selectedWorks = std::move(works);
    emit selectedWorksChanged();
}

void VideoDetailNotifier::setRightItems(RightItemList items)
{
    m_rightItems = std::move(items);
    emit rightItemsChanged();
}

void VideoDetailNotifier::setHistoryShows(ItemRecommendList shows)
{
    m_historyShows = std::move(shows);
    emit historyShowsChanged();
}

void VideoDetailNotifier::setSurroundingVideos(VideoInfoList videos)
{
    m_surroundingVideos = std::move(videos);
    emit surroundingVideosChanged();
}

void VideoDetailNotifier::setIsCollected(bool collected)
{
    m_isCollected = collected;
    emit isCollectedChanged();
}

#include "moc_VideoDetailNotifier.cpp"
