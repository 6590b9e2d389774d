/*
 * Converts a fault description to and from JSON and builds the altered reply texts. fromJson stops
 * at the first bad field with a message in error, while optional fields that are absent or null
 * keep their defaults. toJson writes the same keys, and both directions share one table of body
 * names.
 */
#include "Fault.h"

#include <utility>

namespace {

// A new Body value needs an entry here: without one toJson leaves out "body" and fromJson has no
// name to select it by.
constexpr std::pair<Fault::Body, const char *> kBodyNames[] = {
    {Fault::Body::Intact, ""},
    {Fault::Body::Malformed, "malformed"},
    {Fault::Body::Truncated, "truncated"},
    {Fault::Body::Nested, "nested"},
    {Fault::Body::Oversized, "oversized"},
};

// Stops right after the "body" key, so whoever uses it must add a value and the closing brace.
constexpr const char *kSuccessHead = "{\"msgCd\":\"00000\",\"msgInfo\":\"成功\",\"body\":";

} // namespace

nlohmann::ordered_json Fault::toJson() const
{
    nlohmann::ordered_json j;
    j["path"] = path;
    j["delayMs"] = delayMs;
    j["status"] = status;
    for (const auto &[kind, name] : kBodyNames)
        if (kind == body)
            j["body"] = name;
    j["drop"] = drop;
    j["withResult"] = withResult;
    j["times"] = times;
    return j;
}

std::optional<Fault> Fault::fromJson(const nlohmann::ordered_json &json, std::string &error)
{
    if (!json.is_object()) {
        error = "故障描述应为 JSON 对象";
        return std::nullopt;
    }
    Fault f;
    auto path = json.find("path");
    // The path is the one required field. Its type is tested first because get throws on a value
    // that is not a string.
    if (path == json.end() || !path->is_string() || path->get<std::string>().empty()
        || path->get<std::string>()[0] != '/') {
        error = "path 应为以 / 开头的字符串";
        return std::nullopt;
    }
    f.path = path->get<std::string>();
    // Returns true for an absent or null field and leaves out untouched. The range is checked as
    // long long before narrowing to int, so 4294967296 is refused instead of wrapping to 0.
    auto intField = [&](const char *key, int &out, int min, int max) {
        auto it = json.find(key);
        if (it == json.end() || it->is_null())
            return true;
        if (!it->is_number_integer() || it->get<long long>() < min || it->get<long long>() > max) {
            error = std::string(key) + " 超出范围";
            return false;
        }
        out = it->get<int>();
        return true;
    };
    if (!intField("delayMs", f.delayMs, 0, 60000) || !intField("times", f.times, -1, 1000000))
        return std::nullopt;
    if (!intField("status", f.status, 0, 599))
        return std::nullopt;
    // The range above has to start at 0, which means no override, so it also lets 1 to 99 through;
    // 99 is refused here and 100 accepted.
    if (f.status != 0 && f.status < 100) {
        error = "status 超出范围";
        return std::nullopt;
    }
    if (auto it = json.find("body"); it != json.end() && !it->is_null()) {
        bool known = false;
        for (const auto &[kind, name] : kBodyNames) {
            // A value that is not a string matches no name, so it ends in the same error as an
            // unknown one.
            if (it->is_string() && it->get<std::string>() == name) {
                f.body = kind;
                known = true;
            }
        }
        if (!known) {
            error = "body 只能是 malformed、truncated、nested 或 oversized";
            return std::nullopt;
        }
    }
    auto boolField = [&](const char *key, bool &out) {
        auto it = json.find(key);
        if (it == json.end() || it->is_null())
            return true;
        if (!it->is_boolean()) {
            error = std::string(key) + " 应为布尔值";
            return false;
        }
        out = it->get<bool>();
        return true;
    };
    if (!boolField("drop", f.drop) || !boolField("withResult", f.withResult))
        return std::nullopt;
    return f;
}

std::string Fault::bodyText(Body body)
{
    std::string text = kSuccessHead;
    // Every value other than Nested takes the padding branch, so callers should pass only Nested
    // or Oversized.
    if (body == Body::Nested) {
        text.append(kNestedDepth, '[');
        text.append(kNestedDepth, ']');
    } else {
        const std::string head = text + "{\"pad\":\"";
        text = head;
        // The padding brings the text to exactly kOversizedBytes, 5242880, and the three closing
        // characters take it to 5242883, just past that size.
        text.append(kOversizedBytes - head.size(), 'x');
        text += "\"}";
    }
    return text + "}";
}

std::string Fault::withoutResult(const std::string &envelope)
{
    // With exceptions off, unreadable text gives a discarded value, which is not an object, so the
    // envelope goes back unchanged.
    auto json = nlohmann::ordered_json::parse(envelope, nullptr, false);
    if (!json.is_object())
        return envelope;
    json.erase("result");
    return json.dump();
}

