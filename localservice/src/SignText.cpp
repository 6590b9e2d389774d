/*
 * Turns a JSON value into the plain text that a signature is computed over. The public entry deals
 * with a null root, then one recursive writer appends everything to a single string passed by
 * reference, so nested values need no joining afterwards.
 */
#include "SignText.h"

#include <cmath>

std::string SignText::of(const nlohmann::ordered_json &params, Doubles doubles)
{
    // Only a null root becomes an empty map; a null nested inside is written as the word null.
    if (params.is_null())
        return "{}";
    std::string out;
    write(params, doubles, out);
    return out;
}

bool SignText::containsDouble(const nlohmann::ordered_json &value)
{
    // Integers don't count: 30 has one spelling, while 30.0 has two.
    if (value.is_number_float())
        return true;
    if (value.is_structured())
        for (const auto &item : value)
            if (containsDouble(item))
                return true;
    return false;
}

void SignText::write(const nlohmann::ordered_json &value, Doubles doubles, std::string &out)
{
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto &[key, item] : value.items()) {
            if (!first)
                out += ", ";
            first = false;
            out += key;
            out += ": ";
            write(item, doubles, out);
        }
        out += '}';
        break;
    }
    case nlohmann::ordered_json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto &item : value) {
            if (!first)
                out += ", ";
            first = false;
            write(item, doubles, out);
        }
        out += ']';
        break;
    }
    case nlohmann::ordered_json::value_t::string:
        out += value.get_ref<const std::string &>();
        break;
    case nlohmann::ordered_json::value_t::null:
        out += "null";
        break;
    case nlohmann::ordered_json::value_t::number_float: {
        double d = value.get<double>();
        // 30.0 becomes 30, while 30.5 keeps its JSON form. The finite check and the 1e15 bound
        // keep the cast to long long in range.
        if (doubles == Doubles::Trimmed && std::isfinite(d) && d == std::floor(d)
            && std::fabs(d) < 1e15)
            out += std::to_string(static_cast<long long>(d));
        else
            out += value.dump();
        break;
    }
    default:
        out += value.dump();
        break;
    }
}
