#include "video/CopyrightConfigAPI.h"

#include "video/CopyrightConfig.h"
#include "video/Repository.h"

#include <cmath>

VideoFuture<std::shared_ptr<const RegionInfo>> CopyrightConfigAPI::getRegionInfo()
{
    return videoresult::map(Repository::postBody(QStringLiteral("/common/copyright/location"), Json{{"lat", 0}, {"lng", 0}}),
                            [](const VideoResult<Json> &body) -> VideoResult<std::shared_ptr<const RegionInfo>> {
                                if (!body.ok())
                                    return body.error();
                                return Repository::parse<RegionInfo>(body.value());
                            });
}

VideoFuture<std::shared_ptr<const HttpResult>> CopyrightConfigAPI::getCopyrightInfo(const QString &id, int regionId)
{
    return videoresult::map(Repository::postRaw(QStringLiteral("/common/copyright/video"),
                                                Json{{"id", id.toStdString()}, {"userRegionID", regionId}}),
                            [](const VideoResult<Json> &answer) -> VideoResult<std::shared_ptr<const HttpResult>> {
                                if (!answer.ok())
                                    return answer.error();
                                auto envelope = HttpResult::fromJson(answer.value());
                                // An unreadable verdict is no refusal.
                                return envelope.ok() ? envelope.value() : std::make_shared<const HttpResult>();
                            });
}

VideoFuture<bool> CopyrightConfigAPI::getCopyright(const QString &id)
{
    VideoFuture<int> region;
    if (CopyrightConfig::regionId() != -1) {
        region = videoresult::ready<int>(CopyrightConfig::regionId());
    } else {
        region = videoresult::map(getRegionInfo(), [](const VideoResult<std::shared_ptr<const RegionInfo>> &info) -> VideoResult<int> {
            if (!info.ok())
                return info.error();
            const auto &regionId = info.value()->userRegionID;
            const int value = regionId ? int(std::trunc(*regionId)) : -1;
            CopyrightConfig::setRegionId(value);
            return value;
        });
    }
    return videoresult::chain(region, [id](const int &regionId) {
        return videoresult::map(getCopyrightInfo(id, regionId),
                                [](const VideoResult<std::shared_ptr<const HttpResult>> &verdict) -> VideoResult<bool> {
                                    if (!verdict.ok())
                                        return verdict.error();
                                    if (verdict.value()->msgCd == QLatin1String(kRefusedCode))
                                        return VideoFailure(CopyrightException{QString::fromLatin1(kRefusedCode),
                                                                               QStringLiteral("由于版权限制,当前资源暂时无法观看")});
                                    return true;
                                });
    });
}
