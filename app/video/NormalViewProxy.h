#pragma once

#include "video/NormalRepository.h"
#include "video/VideoViewProxy.h"

// Programme episodes.
class NormalViewProxy : public VideoViewProxy
{
    Q_OBJECT

public:
    using VideoViewProxy::VideoViewProxy;

    bool isEducation() const override { return false; }
    QFuture<VideoInfoPtr> loadVideoInfo(const QString &id) override;
    QFuture<bool> toggleCollection() override;

    const VideoInfoPtr &currentInfo() const { return m_currentInfo; }

protected:
    const Repository &repository() const override { return m_repository; }

private:
    void loadSurroundings();
    void loadRecommendData(const VideoInfoPtr &info);

    NormalRepository m_repository;
    VideoInfoPtr m_currentInfo;
};
