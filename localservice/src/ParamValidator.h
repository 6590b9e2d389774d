#pragma once

#include "ParamRule.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// Checks request parameters against a route's parameter list.
class ParamValidator {
public:
    // The Chinese refusal text for the first problem, nothing when valid.
    static std::optional<std::string> check(const nlohmann::ordered_json &params,
                                            const std::vector<ParamRule> &rules);
    static bool fits(const nlohmann::ordered_json &value, ParamType type);
    static const char *typeName(ParamType type);
};
