/*
 * Serves the episode side of the shared video page by overriding the base class's questions and
 * loads. m_currentInfo decides hasDetail(), so the page counts as empty while that pointer is
 * null.
 */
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

    bool hasDetail() const override { return m_currentInfo != nullptr; }
    QString title() const override;
    QString introduction() const override;
    bool isCollected() const override;
    QString videoType() const override;
    std::optional<QString> alyId() const override;
    qint64 playCount() const override;
    std::optional<qint64> vipVideoFreeTime() const override;

    // This refers to the member itself, so copy the pointer to keep one episode across a later
    // load.
    const VideoInfoPtr &currentInfo() const { return m_currentInfo; }

protected:
    const Repository &repository() const override { return m_repository; }

private:
    void loadSurroundings();
    void loadRecommendData(const VideoInfoPtr &info);

    NormalRepository m_repository;
    VideoInfoPtr m_currentInfo;
};
