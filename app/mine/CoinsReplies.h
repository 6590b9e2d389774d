#pragma once

#include "core/Logging.h"
#include "network/ServiceResult.h"

// What the coin pages share when they read the service's replies.
namespace coinsreply {

// The page header picture, scaled by the image service.
inline constexpr const char *kHeaderSuffix = "?x-oss-process=image/resize,w_220,h_160,m_mfit/format,webp";

// True when the request failed; a service refusal is logged with its text.
template <class T>
bool failed(const ServiceResult<T> &result, const char *what)
{
    if (result)
        return false;
    if (!result.error().noReply)
        qCWarning(lcMine).noquote() << QString::fromUtf8(what) + QStringLiteral("请求失败：")
                                           + result.error().msgInfo.value_or(QString());
    return true;
}

} // namespace coinsreply
