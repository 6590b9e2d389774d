#pragma once

#include "core/JsonRecord.h"

// A service failure taken from an envelope; msgInfo is what a screen may
// show. A value, never thrown.
struct NetworkException : JsonRecord<NetworkException>
{
    std::optional<QString> msgCd;
    std::optional<QString> msgInfo;

    static constexpr auto fields()
    {
        return std::tuple{field("msgCd", &NetworkException::msgCd, rule::optional),
                          field("msgInfo", &NetworkException::msgInfo, rule::optional)};
    }
};
