/*
 * Adapts a course lesson to the interface the detail page uses for its videos. Two records back
 * the answers: the lesson gives text, price and flags, the video gives its type and play address.
 * loadVideoInfo() fills both, and until then the getters fall back to empty values.
 */
#pragma once

#include "video/EducationRepository.h"
#include "video/VideoViewProxy.h"

// Course lessons: the lesson record and the video it plays.
class EducationViewProxy : public VideoViewProxy
{
    Q_OBJECT

public:
    using VideoViewProxy::VideoViewProxy;

    bool isEducation() const override { return true; }
    QFuture<VideoInfoPtr> loadVideoInfo(const QString &id) override;
    QFuture<bool> toggleCollection() override;
    bool needToPay() const override;
    std::optional<PaidVideoPaymentInfo> paymentInfo() const override;
    QFuture<bool> buyEducationVideo(const QString &id, const QString &platform, const QString &smsCode) override;

    // Depends on the lesson record alone, so it is true even when the video request failed.
    bool hasDetail() const override { return m_eduInfo != nullptr; }
    QString title() const override;
    QString introduction() const override;
    bool isCollected() const override;
    QString videoType() const override;
    std::optional<QString> alyId() const override;
    qint64 playCount() const override;
    std::optional<QString> audioCover() const override;
    QString purchaseId() const override;

    // Returns a reference to the member, which loading, collecting and buying replace; copy the
    // pointer to keep one particular record.
    const EduVideoInfoPtr &eduInfo() const { return m_eduInfo; }
    const VideoInfoPtr &lessonInfo() const { return m_lessonInfo; }

protected:
    const Repository &repository() const override { return m_repository; }

private:
    void loadSurroundings();

    EducationRepository m_repository;
    EduVideoInfoPtr m_eduInfo;
    VideoInfoPtr m_lessonInfo;
};
