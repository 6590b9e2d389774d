// What the local service reads from a request: the query string, the JSON
// body, the sign text over its parameters and the parameter rules.
#include "ParamValidator.h"
#include "QueryString.h"
#include "SignText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

size_t depthOf(const nlohmann::ordered_json &root)
{
    size_t deepest = 0;
    std::vector<std::pair<const nlohmann::ordered_json *, size_t>> pending{{&root, 1}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured())
            continue;
        deepest = std::max(deepest, depth);
        for (const auto &child : *value)
            pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    static const std::vector<ParamRule> rules = {
        {"userName", ParamType::Text}, {"page", ParamType::Int},     {"price", ParamType::Number, false},
        {"vip", ParamType::Bool, false}, {"ids", ParamType::List, false}, {"filter", ParamType::Object, false},
        {"any", ParamType::Any, false},
    };

    const nlohmann::ordered_json query = QueryString::parse(text);
    static_cast<void>(QueryString::encode(QueryString::decode(text)));
    static_cast<void>(SignText::of(query));
    static_cast<void>(ParamValidator::check(query, rules));

    // The body as the router reads it: nesting past 16 is refused there
    // before anything walks it.
    const auto body = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!body.is_discarded() && body.is_object() && depthOf(body) <= 16) {
        static_cast<void>(SignText::of(body));
        static_cast<void>(SignText::of(body, SignText::Doubles::Trimmed));
        static_cast<void>(ParamValidator::check(body, rules));
    }
    return 0;
}
