#pragma once

#include "core/FieldRule.h"

#include <optional>

// Reading rules for the art records' numbers.
namespace artrule {

// Any JSON number, kept as a double (99 and 99.0 both read); required.
struct NumberRule
{
    rule::Reason read(const Json *value, double &out) const
    {
        out = 0;
        if (rule::isMissing(value))
            return QStringLiteral("missing number");
        if (!value->is_number())
            return rule::expected("a number", *value);
        out = value->get<double>();
        return {};
    }
    Json write(double value) const { return Json(value); }
};

// A coordinate: any JSON number as a double; anything else (absent, null,
// text) reads as nothing instead of failing the record, so one bad place
// never hides an organisation.
struct CoordinateRule
{
    rule::Reason read(const Json *value, std::optional<double> &out) const
    {
        out.reset();
        if (value && value->is_number())
            out = value->get<double>();
        return {};
    }
    Json write(const std::optional<double> &value) const { return value ? Json(*value) : Json(); }
};

inline constexpr NumberRule number;
inline constexpr CoordinateRule coordinate;

} // namespace artrule
