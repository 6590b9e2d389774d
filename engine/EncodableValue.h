#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

class EncodableValue;

// Strict weak order over values: by type, then by content. Written out so
// that the recursive variant never asks for its own three-way comparison.
struct EncodableLess
{
    bool operator()(const EncodableValue &a, const EncodableValue &b) const;
};

using EncodableList = std::vector<EncodableValue>;
using EncodableMap = std::map<EncodableValue, EncodableValue, EncodableLess>;
using EncodableBytes = std::vector<uint8_t>;

using EncodableVariant = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string,
                                      EncodableBytes, EncodableList, EncodableMap>;

// A value that crosses a channel: null, bool, int32, int64, double, UTF-8
// string, bytes, list or map. Copied on every crossing, never shared.
class EncodableValue : public EncodableVariant
{
public:
    using EncodableVariant::EncodableVariant;
    using EncodableVariant::operator=;

    EncodableValue() = default;
    EncodableValue(const char *s) : EncodableVariant(std::string(s)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(*this); }

    // int32 or int64 widened; 0 otherwise.
    int64_t longValue() const;

    template<typename T>
    const T *getIf() const { return std::get_if<T>(this); }

    // Value of key in a map value; nullptr when this is no map or key is absent.
    const EncodableValue *find(const EncodableValue &key) const;

    friend bool operator==(const EncodableValue &a, const EncodableValue &b);
    friend bool operator!=(const EncodableValue &a, const EncodableValue &b) { return !(a == b); }
    friend bool operator<(const EncodableValue &a, const EncodableValue &b) { return EncodableLess()(a, b); }

    // Short human-readable form for log lines.
    std::string debugString() const;
};
