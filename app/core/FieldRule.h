#pragma once

#include "core/Json.h"

#include <QDateTime>
#include <QString>

#include <concepts>
#include <limits>
#include <optional>
#include <utility>

// Reading rules of record fields. Each rule reads one JSON member (nullptr
// when the key is absent) into a member of a fixed C++ type and writes it
// back; pairing a rule with a member of another type does not compile.
// read() returns the reason of a parse error, or nothing on success.
namespace rule {

using Reason = std::optional<QString>;

QString typeName(const Json &value);
Reason expected(const char *what, const Json &value);

inline bool isMissing(const Json *value)
{
    return value == nullptr || value->is_null();
}

template <class Int>
concept Integer = std::integral<Int> && !std::same_as<Int, bool>;

template <Integer Int>
Reason readInteger(const Json &value, Int &out)
{
    if (!value.is_number_integer())
        return expected("an integer", value);
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            return QStringLiteral("integer out of range");
        out = static_cast<Int>(n);
        return {};
    }
    const auto n = value.get<std::int64_t>();
    if (!std::in_range<Int>(n))
        return QStringLiteral("integer out of range");
    out = static_cast<Int>(n);
    return {};
}

// T: text; absent or null reads as "".
struct TextRule
{
    Reason read(const Json *value, QString &out) const;
    Json write(const QString &value) const { return toJsonText(value); }
};

// T!: text, required.
struct TextRequiredRule
{
    Reason read(const Json *value, QString &out) const;
    Json write(const QString &value) const { return toJsonText(value); }
};

// I: integer; absent or null reads as 0. 30.0 is not an integer.
struct IntegerRule
{
    template <Integer Int>
    Reason read(const Json *value, Int &out) const
    {
        out = 0;
        return isMissing(value) ? Reason{} : readInteger(*value, out);
    }
    template <Integer Int>
    Json write(Int value) const { return Json(value); }
};

// I!: integer, required.
struct IntegerRequiredRule
{
    template <Integer Int>
    Reason read(const Json *value, Int &out) const
    {
        return isMissing(value) ? QStringLiteral("missing integer") : readInteger(*value, out);
    }
    template <Integer Int>
    Json write(Int value) const { return Json(value); }
};

// N: decimal number; absent or null reads as 0.0. 30 (no fraction) is an error.
struct DecimalRule
{
    Reason read(const Json *value, double &out) const;
    Json write(double value) const { return Json(value); }
};

// L: any value kept as sent; absent or null reads as "".
struct LooseRule
{
    Reason read(const Json *value, Json &out) const;
    Json write(const Json &value) const { return value; }
};

// S: the value's text form (12 -> "12", true -> "true"); absent or null
// reads as "null".
struct TextFormRule
{
    Reason read(const Json *value, QString &out) const;
    Json write(const QString &value) const { return toJsonText(value); }
};

// A: any value kept as sent; absent reads as null.
struct AnyRule
{
    Reason read(const Json *value, Json &out) const;
    Json write(const Json &value) const { return value; }
};

// D!: required "yyyy-MM-dd" text, optionally followed by a time of day.
// Written as 2023-04-05T10:11:12.000, or 2023-04-05 when dayOnly.
struct DateRequiredRule
{
    bool dayOnly = false;
    Reason read(const Json *value, QDateTime &out) const;
    Json write(const QDateTime &value) const;
};

// Value or nothing: absent or null reads as nothing; a value of another JSON
// type is an error. A double accepts any number.
struct OptionalRule
{
    Reason read(const Json *value, std::optional<QString> &out) const;
    Reason read(const Json *value, std::optional<double> &out) const;
    Reason read(const Json *value, std::optional<bool> &out) const;
    template <Integer Int>
    Reason read(const Json *value, std::optional<Int> &out) const
    {
        out.reset();
        if (isMissing(value))
            return {};
        Int n{};
        if (auto reason = readInteger(*value, n))
            return reason;
        out = n;
        return {};
    }

    Json write(const std::optional<QString> &value) const
    {
        return value ? toJsonText(*value) : Json();
    }
    template <class V>
    Json write(const std::optional<V> &value) const
    {
        return value ? Json(*value) : Json();
    }
};

inline constexpr TextRule text;                     // T
inline constexpr TextRequiredRule textRequired;     // T!
inline constexpr IntegerRule integer;               // I
inline constexpr IntegerRequiredRule integerRequired; // I!
inline constexpr DecimalRule decimal;               // N
inline constexpr LooseRule loose;                   // L
inline constexpr TextFormRule textForm;             // S
inline constexpr AnyRule any;                       // A
inline constexpr DateRequiredRule dateRequired;     // D!
inline constexpr DateRequiredRule dayRequired{true}; // D!, written as year-month-day
inline constexpr OptionalRule optional;             // value or nothing

// "yyyy-MM-dd", optionally followed by " " or "T" and a time of day
// (hh:mm[:ss[.fraction]]) and a zone (Z or +hh:mm). Invalid gives nothing.
std::optional<QDateTime> parseDateTime(const QString &text);

} // namespace rule
