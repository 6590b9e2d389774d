#pragma once

#include "core/Json.h"

#include <string>

// The service's answer to a call that succeeded: `body` in its envelope.
inline Json successEnvelope(const Json &body)
{
    return Json{{"msgCd", "00000"}, {"msgInfo", "成功"}, {"body", body}};
}

// The same answer as the text a scripted server sends.
inline std::string successReply(const Json &body)
{
    return successEnvelope(body).dump();
}
