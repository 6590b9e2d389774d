#pragma once

#include <string_view>

// JSON from outside is walked recursively by every reader: text nested
// deeper than this is refused before it is parsed.
namespace jsondepth {

constexpr int kMaxDepth = 64;

// True when arrays and objects in `text` nest deeper than `maxDepth`
// (brackets inside strings do not count). Linear, no recursion.
bool nestsDeeperThan(std::string_view text, int maxDepth = kMaxDepth);

} // namespace jsondepth
