#pragma once

#include "core/Json.h"

#include <QMap>
#include <QString>

#include <optional>

// A response of the service: HTTP status and the decoded JSON body (null
// when the body is empty or not JSON).
struct HttpResponse
{
    int status = 0;
    Json data;
};

// What a request completes with: the response, or nothing after a transport
// or HTTP error (already reported to the user by the request layer).
using HttpReply = std::optional<HttpResponse>;

using HttpHeaders = QMap<QString, QString>;
