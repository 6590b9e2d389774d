#pragma once

#include "core/Json.h"

#include <optional>
#include <string_view>

// Reading JSON text that comes from outside (service replies, stored files).
// The tree is walked recursively everywhere (copies, dumps, record readers),
// so text nested deeper than a fixed limit is refused before it is built.
namespace jsontext {

constexpr int kMaxDepth = 64;

// True when arrays and objects in `text` nest deeper than `maxDepth`
// (brackets inside strings do not count). Linear, no recursion.
bool nestsDeeperThan(std::string_view text, int maxDepth = kMaxDepth);

// The parsed value; nothing when `text` is not JSON or nests too deep.
std::optional<Json> parse(std::string_view text, int maxDepth = kMaxDepth);

} // namespace jsontext
