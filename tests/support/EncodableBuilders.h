/*
 * Builds nested EncodableValue arguments in one expression: map() takes text() results or further
 * maps as its values. Keys and texts become std::string first, so none may be null.
 */
#pragma once

#include "EncodableValue.h"

#include <initializer_list>
#include <string>
#include <utility>

// Short builders for channel arguments in tests.
namespace encodable {

inline EncodableValue map(std::initializer_list<std::pair<const char *, EncodableValue>> entries)
{
    EncodableMap out;
    for (const auto &[key, value] : entries)
        out.emplace(EncodableValue(std::string(key)), value);
    return EncodableValue(out);
}

inline EncodableValue text(const char *value)
{
    return EncodableValue(std::string(value));
}

} // namespace encodable
