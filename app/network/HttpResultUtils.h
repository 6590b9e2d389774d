#pragma once

#include "core/Expected.h"
#include "network/HttpResponse.h"
#include "network/HttpResult.h"
#include "network/NetworkException.h"

#include <memory>

// The one reader of service replies. Clients call these (usually through
// service::post in ServiceResult.h) instead of looking into replies:
// no reply fails with the NoReply kind; an answer that is not an envelope fails
// with neither code nor message.
class HttpResultUtils
{
public:
    // The envelope's body (null when absent) when "msgCd" ends in "00000";
    // otherwise the envelope's code and message. An unreadable envelope
    // fails with neither.
    static Expected<Json, NetworkException> getBody(const HttpResponse &response);

    // getBody() of a reply.
    static Expected<Json, NetworkException> body(const HttpReply &reply);
    // The envelope itself, whatever its code (for endpoints whose callers
    // need the code or message of a successful answer).
    static Expected<std::shared_ptr<const HttpResult>, NetworkException> envelope(const HttpReply &reply);
    // The whole answer, for endpoints that answer without an envelope.
    static Expected<Json, NetworkException> answer(const HttpReply &reply);
    // The failure of a request that got no answer.
    static NetworkException noReply();
};
