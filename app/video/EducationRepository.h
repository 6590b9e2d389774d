#pragma once

#include "video/EduVideoInfo.h"
#include "video/ItemRecommend.h"
#include "video/Repository.h"

// Requests of course lessons.
class EducationRepository : public Repository
{
public:
    // "knowledgeId" for ids starting with "kn" (any case), otherwise "resId".
    static Json detailParams(const QString &id);

    ServiceFuture<EduVideoInfoPtr> loadVideoInfo(const QString &id) const;
    // The lesson's video; an answer without "resItem" fails.
    ServiceFuture<VideoInfoPtr> queryVideoDetail(const QString &itemId) const;
    ServiceFuture<VideoInfoList> loadSelectedWorks(const QString &bundleId) const;
    ServiceFuture<ItemRecommendList> loadRecommend() const;
    QFuture<bool> toggleCollection(const EduVideoInfo &info, bool enable, const QString &userId) const;
};
