#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The parameter text a request is signed over: "{key: value, ...}" in map
// order, strings without quotes, nested maps and lists in the same form.
class SignText {
public:
    // How a floating-point value is written: as JSON writes it ("30.0") or
    // without a zero fraction ("30").
    enum class Doubles { Json, Trimmed };

    static std::string of(const nlohmann::ordered_json &params, Doubles doubles = Doubles::Json);
    static bool containsDouble(const nlohmann::ordered_json &value);

private:
    static void write(const nlohmann::ordered_json &value, Doubles doubles, std::string &out);
};
