/*
 * Rules that read a JSON value into a member and write it back. An empty reason from read() means
 * success, and a text says what was wrong.
 */
#pragma once

#include "core/FieldRule.h"

#include <QStringList>

namespace rule {

// B!: a boolean, required.
struct BoolRequiredRule
{
    Reason read(const Json *value, bool &out) const
    {
        if (isMissing(value))
            return QStringLiteral("missing boolean");
        // Nothing is converted: 1 or "true" is refused.
        if (!value->is_boolean())
            return expected("a boolean", *value);
        out = value->get<bool>();
        return {};
    }
    Json write(bool value) const { return Json(value); }
};

// A list of texts; absent or null reads as an empty list.
struct TextListRule
{
    Reason read(const Json *value, QStringList &out) const
    {
        // Cleared before the checks, so an absent list leaves no old texts behind.
        out.clear();
        if (isMissing(value))
            return {};
        if (!value->is_array())
            return expected("a list", *value);
        for (const Json &item : *value) {
            // One wrong item fails the list. For ["a", 1] out already holds "a" by then, so it
            // counts only when the reason is empty.
            if (!item.is_string())
                return expected("a list of texts", item);
            out << QString::fromStdString(item.get<std::string>());
        }
        return {};
    }
    Json write(const QStringList &values) const
    {
        // Starts as an array so that no values are written as [], not null.
        Json out = Json::array();
        for (const QString &v : values)
            out.push_back(v.toStdString());
        return out;
    }
};

inline constexpr BoolRequiredRule boolRequired;
inline constexpr TextListRule textList;

} // namespace rule
