#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// A fault to inject on one path ("/a/b", or a prefix ending in "*").
struct Fault {
    enum class Body { Intact, Malformed, Truncated };

    std::string path;
    int delayMs = 0;
    int status = 0;  // 0: the real status
    Body body = Body::Intact;
    bool drop = false;
    int times = -1;  // how many requests it applies to; -1 until cleared

    nlohmann::ordered_json toJson() const;
    // Reads {"path","delayMs","status","body","drop","times"}; sets error otherwise.
    static std::optional<Fault> fromJson(const nlohmann::ordered_json &json, std::string &error);
};
