#pragma once

#include "UserRecord.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// What a handler gets: the parameters (already checked against the route's
// list), the signed-in user when there is one, and the raw request.
struct RequestContext {
    const httplib::Request &request;
    nlohmann::ordered_json params;
    std::optional<UserRecord> user;

    const UserRecord &requireUser() const;
    bool has(const std::string &name) const;
    std::string text(const std::string &name, const std::string &fallback = {}) const;
    long long integer(const std::string &name, long long fallback = 0) const;
    double number(const std::string &name, double fallback = 0) const;
    bool boolean(const std::string &name, bool fallback = false) const;
    std::string pathPart(size_t index) const;
};
