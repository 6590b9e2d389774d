/*
 * Builds the requests for a lesson, its video, its sibling lessons and the recommendations, and
 * turns the answers into typed records. Each loader posts its parameters and maps the JSON body
 * through a parser. The video takes two steps: loadVideoInfo() yields the lesson, whose itemId
 * then goes to queryVideoDetail().
 */
#include "video/EducationRepository.h"

#include "network/ResultWrapper.h"
#include "video/VideoReplies.h"

namespace {

// Unwraps the video from its "resItem" envelope. A body that can't be read passes its own error
// on, while a readable one without the item becomes an "unreadable" error, so a successful result
// holds a non-null video.
ServiceResult<VideoInfoPtr> lessonVideo(const Json &body)
{
    auto wrapper = service::record<ResultWrapper<VideoInfo>>(body);
    if (!wrapper.ok())
        return wrapper.error();
    if (!wrapper.value()->resItem)
        return service::unreadable(QStringLiteral("resItem: missing"));
    return wrapper.value()->resItem;
}

} // namespace

Json EducationRepository::detailParams(const QString &id)
{
    // Only the comparison ignores case; the id is sent as given. "KN12" goes out as knowledgeId
    // "KN12", "812" as resId "812".
    const char *key = id.toLower().startsWith(QLatin1String("kn")) ? "knowledgeId" : "resId";
    return Json{{key, id.toStdString()}};
}

ServiceFuture<EduVideoInfoPtr> EducationRepository::loadVideoInfo(const QString &id) const
{
    return service::map(service::post(QStringLiteral("/mer/getKnowledgeDetails/v1"), detailParams(id), false),
                        &service::record<EduVideoInfo>);
}

ServiceFuture<VideoInfoPtr> EducationRepository::queryVideoDetail(const QString &itemId) const
{
    return service::map(service::post(QStringLiteral("/mkt/queryVideoDetail/v1"),
                                      Json{{"resId", itemId.toStdString()}, {"clientType", 0}}, false),
                        &lessonVideo);
}

ServiceFuture<VideoInfoList> EducationRepository::loadSelectedWorks(const QString &bundleId) const
{
    // The paging values travel as text but isDownSort as a boolean, whereas NormalRepository sends
    // it as the text "false".
    return service::map(service::post(QStringLiteral("/common/queryKnowledgeResItems"),
                                      Json{{"bundleId", bundleId.toStdString()},
                                           {"pageNum", "0"},
                                           {"pageSize", "0"},
                                           {"isDownSort", false}},
                                      false),
                        &videoreply::resItems);
}

ServiceFuture<ItemRecommendList> EducationRepository::loadRecommend() const
{
    return service::map(service::post(QStringLiteral("/common/queryKnowledgeRecommend"), Json(), false),
                        &videoreply::recommendList);
}

QFuture<bool> EducationRepository::toggleCollection(const EduVideoInfo &info, bool enable, const QString &userId) const
{
    return collectOption({info.knowledgeId, info.title, info.coverUrl, info.knowledgeDetail, "1"}, enable, userId);
}
