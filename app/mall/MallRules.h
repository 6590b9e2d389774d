#pragma once

#include "core/FieldRule.h"

namespace mallrule {

// A price: any JSON number, 30 and 30.0 alike; absent or null reads as 0.0.
struct PriceRule
{
    rule::Reason read(const Json *value, double &out) const
    {
        out = 0.0;
        if (rule::isMissing(value))
            return {};
        if (!value->is_number())
            return rule::expected("a number", *value);
        out = value->get<double>();
        return {};
    }
    Json write(double value) const { return Json(value); }
};

// A list, absent or null; kept as sent.
struct ListRule
{
    rule::Reason read(const Json *value, Json &out) const
    {
        out = value ? *value : Json();
        if (rule::isMissing(value) || value->is_array())
            return {};
        return rule::expected("a list", *value);
    }
    Json write(const Json &value) const { return value; }
};

// Any value; absent reads as "".
struct AnyOrEmptyTextRule
{
    rule::Reason read(const Json *value, Json &out) const
    {
        out = value ? *value : Json("");
        return {};
    }
    Json write(const Json &value) const { return value; }
};

// A boolean; absent or null reads as false.
struct FlagRule
{
    rule::Reason read(const Json *value, bool &out) const
    {
        out = false;
        if (rule::isMissing(value))
            return {};
        if (!value->is_boolean())
            return rule::expected("a boolean", *value);
        out = value->get<bool>();
        return {};
    }
    Json write(bool value) const { return Json(value); }
};

inline constexpr PriceRule price;
inline constexpr ListRule list;
inline constexpr AnyOrEmptyTextRule anyOrEmptyText;
inline constexpr FlagRule flag;

} // namespace mallrule
