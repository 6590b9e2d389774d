#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// The query of a request target as an ordered map of strings, in the order
// the client wrote it.
class QueryString {
public:
    static nlohmann::ordered_json parse(std::string_view target);
    static std::string decode(std::string_view text);
    static std::string encode(std::string_view text);
};
