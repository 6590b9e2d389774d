#pragma once

#include "core/Expected.h"
#include "network/HttpResponse.h"
#include "network/NetworkException.h"

class HttpResultUtils
{
public:
    // The envelope's body (null when absent) when "msgCd" ends in "00000";
    // otherwise the envelope's code and message. An unreadable envelope
    // fails with neither.
    static Expected<Json, NetworkException> getBody(const HttpResponse &response);
};
