#include "video/EducationRepository.h"

#include "network/QURODioNetWorkRequest.h"
#include "network/ResultWrapper.h"

Json EducationRepository::detailParams(const QString &id)
{
    const char *key = id.toLower().startsWith(QLatin1String("kn")) ? "knowledgeId" : "resId";
    return Json{{key, id.toStdString()}};
}

VideoFuture<EduVideoInfoPtr> EducationRepository::loadVideoInfo(const QString &id) const
{
    return videoresult::map(postBody(QStringLiteral("/mer/getKnowledgeDetails/v1"), detailParams(id)),
                            [](const VideoResult<Json> &body) -> VideoResult<EduVideoInfoPtr> {
                                if (!body.ok())
                                    return body.error();
                                return parse<EduVideoInfo>(body.value());
                            });
}

VideoFuture<VideoInfoPtr> EducationRepository::queryVideoDetail(const QString &itemId) const
{
    return videoresult::map(postBody(QStringLiteral("/mkt/queryVideoDetail/v1"),
                                     Json{{"resId", itemId.toStdString()}, {"clientType", 0}}),
                            [](const VideoResult<Json> &body) -> VideoResult<VideoInfoPtr> {
                                if (!body.ok())
                                    return body.error();
                                auto wrapper = parse<ResultWrapper<VideoInfo>>(body.value());
                                if (!wrapper.ok())
                                    return wrapper.error();
                                if (!wrapper.value()->resItem) {
                                    NetworkException missing;
                                    missing.msgInfo = QStringLiteral("resItem: missing");
                                    return VideoFailure(missing);
                                }
                                return wrapper.value()->resItem;
                            });
}

VideoFuture<VideoInfoList> EducationRepository::loadSelectedWorks(const QString &bundleId) const
{
    return videoresult::map(postBody(QStringLiteral("/common/queryKnowledgeResItems"),
                                     Json{{"bundleId", bundleId.toStdString()},
                                          {"pageNum", "0"},
                                          {"pageSize", "0"},
                                          {"isDownSort", false}}),
                            [](const VideoResult<Json> &body) -> VideoResult<VideoInfoList> {
                                if (!body.ok())
                                    return body.error();
                                return resItems(body.value());
                            });
}

VideoFuture<ItemRecommendList> EducationRepository::loadRecommend() const
{
    return videoresult::map(postBody(QStringLiteral("/common/queryKnowledgeRecommend"), Json()),
                            [](const VideoResult<Json> &body) -> VideoResult<ItemRecommendList> {
                                if (!body.ok())
                                    return body.error();
                                return recommendList(body.value());
                            });
}

QFuture<bool> EducationRepository::toggleCollection(const EduVideoInfo &info, bool enable, const QString &userId) const
{
    Json params{{"associatedId", textOf(info.knowledgeId)},
                {"userId", userId.toStdString()},
                {"title", textOf(info.title)},
                {"resUrl", textOf(info.coverUrl)},
                {"descript", textOf(info.knowledgeDetail)},
                {"colType", "1"},
                {"enable", enable ? 1 : 0}};
    return collectOption(params);
}
