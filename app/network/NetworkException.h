#pragma once

#include "core/JsonRecord.h"

// A service failure taken from an envelope; msgInfo is what a screen may
// show. A value, never thrown.
struct NetworkException : JsonRecord<NetworkException>
{
    std::optional<QString> msgCd;
    std::optional<QString> msgInfo;
    // No answer came (transport or HTTP error); the request layer has
    // already told the user, so callers usually stay quiet.
    bool noReply = false;

    static constexpr auto fields()
    {
        return std::tuple{field("msgCd", &NetworkException::msgCd, rule::optional),
                          field("msgInfo", &NetworkException::msgInfo, rule::optional)};
    }
};
