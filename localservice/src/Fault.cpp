#include "Fault.h"

nlohmann::ordered_json Fault::toJson() const
{
    nlohmann::ordered_json j;
    j["path"] = path;
    j["delayMs"] = delayMs;
    j["status"] = status;
    j["body"] = body == Body::Malformed ? "malformed" : body == Body::Truncated ? "truncated" : "";
    j["drop"] = drop;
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
    if (path == json.end() || !path->is_string() || path->get<std::string>().empty()
        || path->get<std::string>()[0] != '/') {
        error = "path 应为以 / 开头的字符串";
        return std::nullopt;
    }
    f.path = path->get<std::string>();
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
    if (f.status != 0 && f.status < 100) {
        error = "status 超出范围";
        return std::nullopt;
    }
    if (auto it = json.find("body"); it != json.end() && !it->is_null()) {
        if (*it == "malformed")
            f.body = Fault::Body::Malformed;
        else if (*it == "truncated")
            f.body = Fault::Body::Truncated;
        else if (!(it->is_string() && it->get<std::string>().empty())) {
            error = "body 只能是 malformed 或 truncated";
            return std::nullopt;
        }
    }
    if (auto it = json.find("drop"); it != json.end() && !it->is_null()) {
        if (!it->is_boolean()) {
            error = "drop 应为布尔值";
            return std::nullopt;
        }
        f.drop = it->get<bool>();
    }
    return f;
}

