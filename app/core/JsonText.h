#pragma once

#include "core/Json.h"
#include "netlimits/JsonDepth.h"

#include <optional>
#include <string_view>

// Reading JSON text that comes from outside (service replies, stored files).
// The tree is walked recursively everywhere (copies, dumps, record readers),
// so text nested deeper than a fixed limit is refused while it is read,
// before anything deeper is built. The reader (RapidJSON's, in place) builds
// the same tree nlohmann's parser would: member order, 30 apart from 30.0,
// non-negative integers unsigned, a repeated key's last value. One
// difference: numbers whose text lies past the double range (a zero with an
// exponent past 308, more than 308 digits) are refused.
namespace jsontext {

constexpr int kMaxDepth = jsondepth::kMaxDepth;

// The parsed value; nothing when `text` is not JSON or nests too deep.
std::optional<Json> parse(std::string_view text, int maxDepth = kMaxDepth);

} // namespace jsontext
