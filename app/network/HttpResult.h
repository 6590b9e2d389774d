#pragma once

#include "core/JsonRecord.h"

// The envelope of the main API host: {"msgCd", "msgInfo", "body"}.
struct HttpResult : JsonRecord<HttpResult>
{
    Json body; // null when absent
    std::optional<QString> msgCd;
    std::optional<QString> msgInfo;

    // msgCd ends in "00000".
    bool isSuccess() const;

    static constexpr auto fields()
    {
        return std::tuple{field("body", &HttpResult::body, rule::any),
                          field("msgCd", &HttpResult::msgCd, rule::optional),
                          field("msgInfo", &HttpResult::msgInfo, rule::optional)};
    }
};
