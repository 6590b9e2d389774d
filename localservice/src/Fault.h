#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>

// A fault to inject on one path ("/a/b", or a prefix ending in "*").
struct Fault {
    // Nested: a success envelope whose body nests kNestedDepth arrays.
    // Oversized: a success envelope of kOversizedBytes (past the client's cap).
    enum class Body { Intact, Malformed, Truncated, Nested, Oversized };
    static constexpr int kNestedDepth = 100000;
    static constexpr size_t kOversizedBytes = 5 * 1024 * 1024;

    std::string path;
    int delayMs = 0;
    int status = 0;  // 0: the real status
    Body body = Body::Intact;
    bool drop = false;
    bool withResult = true;  // false: a status answer without its "result" member
    int times = -1;  // how many requests it applies to; -1 until cleared

    nlohmann::ordered_json toJson() const;
    // Reads {"path","delayMs","status","body","drop","withResult","times"};
    // sets error otherwise.
    static std::optional<Fault> fromJson(const nlohmann::ordered_json &json, std::string &error);

    // The reply text for a Nested or Oversized body (built as text: the
    // service itself never parses it).
    static std::string bodyText(Body body);
    // An envelope text without its "result" member.
    static std::string withoutResult(const std::string &envelope);
};
