#pragma once

#include <nlohmann/json.hpp>

// A handler's answer: the payload (wrapped in the envelope on the envelope
// host) or, when raw, the whole JSON answer.
struct Reply {
    Reply() = default;
    Reply(nlohmann::ordered_json payload)
        : body(std::move(payload))
    {
    }
    static Reply whole(nlohmann::ordered_json answer, int status = 200)
    {
        Reply r(std::move(answer));
        r.raw = true;
        r.status = status;
        return r;
    }

    nlohmann::ordered_json body;
    bool raw = false;
    int status = 200;
};
