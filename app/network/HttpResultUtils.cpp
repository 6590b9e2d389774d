#include "network/HttpResultUtils.h"

#include "network/HttpResult.h"

Expected<Json, NetworkException> HttpResultUtils::getBody(const HttpResponse &response)
{
    const auto result = HttpResult::fromJson(response.data);
    if (!result.ok())
        return NetworkException{};
    if (result->isSuccess())
        return result->body;
    NetworkException failure;
    failure.msgCd = result->msgCd;
    failure.msgInfo = result->msgInfo;
    return failure;
}
