/*
 * Turns service replies into a value or a failure. The readers that take an HttpReply first map a
 * missing reply to NoReply and only then decode; body() is getBody() behind that check, while
 * envelope() and answer() do not judge msgCd.
 */
#include "network/HttpResultUtils.h"

Expected<Json, NetworkException> HttpResultUtils::getBody(const HttpResponse &response)
{
    const auto result = HttpResult::fromJson(response.data);
    if (!result.ok())
        return NetworkException{};
    if (result->isSuccess())
        return result->body;
    // kind stays Answer, so noReply() is false and callers can tell a refusal from silence.
    NetworkException failure;
    failure.msgCd = result->msgCd;
    failure.msgInfo = result->msgInfo;
    return failure;
}

Expected<Json, NetworkException> HttpResultUtils::body(const HttpReply &reply)
{
    if (!reply)
        return noReply();
    return getBody(*reply);
}

Expected<std::shared_ptr<const HttpResult>, NetworkException> HttpResultUtils::envelope(const HttpReply &reply)
{
    if (!reply)
        return noReply();
    auto result = HttpResult::fromJson(reply->data);
    if (!result.ok())
        return NetworkException{};
    return result.value();
}

Expected<Json, NetworkException> HttpResultUtils::answer(const HttpReply &reply)
{
    if (!reply)
        return noReply();
    return reply->data;
}

NetworkException HttpResultUtils::noReply()
{
    NetworkException failure;
    failure.kind = NetworkException::Kind::NoReply;
    return failure;
}
