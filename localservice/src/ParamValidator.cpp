/*
 * Checks request parameters against a list of rules and reports the first one broken. check walks
 * the rules in order and asks fits about each present value; typeName supplies the wording for the
 * message.
 */
#include "ParamValidator.h"

#include <cstdlib>

namespace {

// Takes 1 to 18 digits after an optional minus, which fits a signed 64-bit integer. A lone "-"
// fails, since its size 1 isn't above start 1.
bool isDigits(const std::string &text)
{
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() <= start || text.size() > start + 18)
        return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

bool isNumeric(const std::string &text)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    // strtod stops at the first character it can't use, so "12x" leaves end on the x and fails,
    // while "1e3" passes.
    std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

} // namespace

bool ParamValidator::fits(const nlohmann::ordered_json &value, ParamType type)
{
    switch (type) {
    case ParamType::Text:
        return value.is_string() || value.is_number();
    case ParamType::Int:
        return value.is_number_integer() || (value.is_string() && isDigits(value.get<std::string>()));
    case ParamType::Number:
        return value.is_number() || (value.is_string() && isNumeric(value.get<std::string>()));
    case ParamType::Bool:
        return value.is_boolean()
               || (value.is_string() && (value == "true" || value == "false"));
    case ParamType::List:
        return value.is_array();
    case ParamType::Object:
        return value.is_object();
    case ParamType::Any:
        return true;
    }
    return false;
}

const char *ParamValidator::typeName(ParamType type)
{
    switch (type) {
    case ParamType::Text: return "字符串";
    case ParamType::Int: return "整数";
    case ParamType::Number: return "数字";
    case ParamType::Bool: return "布尔值";
    case ParamType::List: return "数组";
    case ParamType::Object: return "对象";
    case ParamType::Any: return "任意值";
    }
    return "";
}

std::optional<std::string> ParamValidator::check(const nlohmann::ordered_json &params,
                                                 const std::vector<ParamRule> &rules)
{
    for (const auto &rule : rules) {
        // Null counts as absent, and so does everything when params isn't an object. An optional
        // parameter may be missing, but once present it must have the right type.
        bool present = params.is_object() && params.contains(rule.name)
                       && !params.at(rule.name).is_null();
        if (!present) {
            if (rule.required)
                return "缺少必填参数：" + rule.name;
            continue;
        }
        if (!fits(params.at(rule.name), rule.type))
            return "参数类型错误：" + rule.name + " 应为" + typeName(rule.type);
    }
    return std::nullopt;
}
