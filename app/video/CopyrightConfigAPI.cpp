#include "video/CopyrightConfigAPI.h"

#include "core/Async.h"
#include "video/CopyrightConfig.h"

#include <cmath>

namespace {

ServiceResult<bool> verdictOf(const std::shared_ptr<const HttpResult> &verdict)
{
    // Only the one refusal code blocks playback; any other code, including that of a default
    // envelope, lets the video play.
    if (verdict->msgCd != QLatin1String(CopyrightConfigAPI::kRefusedCode))
        return true;
    NetworkException refused;
    refused.kind = NetworkException::Kind::Copyright;
    refused.msgCd = QString::fromLatin1(CopyrightConfigAPI::kRefusedCode);
    // This fixed text replaces whatever message the verdict carried.
    refused.msgInfo = QStringLiteral("由于版权限制,当前资源暂时无法观看");
    return refused;
}

ServiceResult<int> rememberRegion(const std::shared_ptr<const RegionInfo> &info)
{
    const auto &regionId = info->userRegionID;
    // The id arrives as an optional number and is cut towards zero, 12.9 becoming 12. A missing id
    // is stored as -1, the "unknown" mark, so the next check looks the region up again.
    const int value = regionId ? int(std::trunc(*regionId)) : -1;
    CopyrightConfig::setRegionId(value);
    return value;
}

} // namespace

ServiceFuture<std::shared_ptr<const RegionInfo>> CopyrightConfigAPI::getRegionInfo()
{
    return service::map(service::post(QStringLiteral("/common/copyright/location"), Json{{"lat", 0}, {"lng", 0}}, false),
                        &service::record<RegionInfo>);
}

ServiceFuture<std::shared_ptr<const HttpResult>> CopyrightConfigAPI::getCopyrightInfo(const QString &id, int regionId)
{
    return service::map(service::postAnswer(QStringLiteral("/common/copyright/video"),
                                            Json{{"id", id.toStdString()}, {"userRegionID", regionId}}, false),
                        [](const Json &answer) -> ServiceResult<std::shared_ptr<const HttpResult>> {
                            auto envelope = HttpResult::fromJson(answer);
                            // An unreadable verdict is no refusal.
                            return envelope.ok() ? envelope.value() : std::make_shared<const HttpResult>();
                        });
}

ServiceFuture<bool> CopyrightConfigAPI::getCopyright(const QString &id)
{
    // Both branches give the same future type, so the verdict step below need not know where the
    // region came from.
    const ServiceFuture<int> region = CopyrightConfig::regionId() != -1
        ? async::ready(ServiceResult<int>(CopyrightConfig::regionId()))
        : service::map(getRegionInfo(), &rememberRegion);
    return service::chain(region, [id](const int &regionId) { return service::map(getCopyrightInfo(id, regionId), &verdictOf); });
}
