/*
 * Reads request parameters leniently: each typed getter converts what it can from the JSON value
 * and otherwise returns the caller's fallback. All of them go through has, so a missing parameter
 * and a null one are treated alike.
 */
#include "RequestContext.h"

#include "ServiceError.h"

#include <cstdlib>

// The reference points into this context and must not outlive it.
const UserRecord &RequestContext::requireUser() const
{
    if (!user)
        throw ServiceError("URM00401", "请先登录", 401);
    return *user;
}

bool RequestContext::has(const std::string &name) const
{
    return params.is_object() && params.contains(name) && !params.at(name).is_null();
}

std::string RequestContext::text(const std::string &name, const std::string &fallback) const
{
    if (!has(name))
        return fallback;
    const auto &value = params.at(name);
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<long long>());
    // Other values come back as their JSON text, so true gives "true" and 2.5 gives "2.5".
    return value.dump();
}

long long RequestContext::integer(const std::string &name, long long fallback) const
{
    if (!has(name))
        return fallback;
    const auto &value = params.at(name);
    if (value.is_number())
        return value.get<long long>();
    if (value.is_string()) {
        const auto &s = value.get_ref<const std::string &>();
        char *end = nullptr;
        long long n = std::strtoll(s.c_str(), &end, 10);
        // The whole string must be a number: "12" gives 12 and "12a" the fallback. The empty test
        // is needed because strtoll also stops at the terminator for "". Values out of range are
        // clamped to the limits of long long.
        if (!s.empty() && end && *end == '\0')
            return n;
    }
    return fallback;
}

double RequestContext::number(const std::string &name, double fallback) const
{
    if (!has(name))
        return fallback;
    const auto &value = params.at(name);
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        const auto &s = value.get_ref<const std::string &>();
        char *end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        if (!s.empty() && end && *end == '\0')
            return d;
    }
    return fallback;
}

bool RequestContext::boolean(const std::string &name, bool fallback) const
{
    if (!has(name))
        return fallback;
    const auto &value = params.at(name);
    if (value.is_boolean())
        return value.get<bool>();
    // Any string other than "true" is false, even "1", and does not lead to the fallback.
    if (value.is_string())
        return value == "true";
    if (value.is_number_integer())
        return value.get<long long>() != 0;
    return fallback;
}

// Index 0 is the whole matched path and the route's groups start at 1; an index past the end gives
// an empty string.
std::string RequestContext::pathPart(size_t index) const
{
    if (index < request.matches.size())
        return request.matches[index].str();
    return {};
}
