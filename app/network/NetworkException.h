#pragma once

#include "core/JsonRecord.h"

// A service failure taken from an envelope; msgInfo is what a screen may
// show. A value, never thrown.
struct NetworkException : JsonRecord<NetworkException>
{
    enum class Kind {
        // The service answered with a failure code, or with something that
        // cannot be read (then without a code).
        Answer,
        // No answer came (transport or HTTP error); the request layer has
        // already told the user, so callers usually stay quiet.
        NoReply,
        // The copyright check refused the video.
        Copyright,
    };

    std::optional<QString> msgCd;
    std::optional<QString> msgInfo;
    Kind kind = Kind::Answer;

    bool noReply() const { return kind == Kind::NoReply; }

    static constexpr auto fields()
    {
        return std::tuple{field("msgCd", &NetworkException::msgCd, rule::optional),
                          field("msgInfo", &NetworkException::msgInfo, rule::optional)};
    }
};
