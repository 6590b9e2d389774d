#pragma once

#include <string_view>

// How deep a JSON text nests, read from the raw text without parsing it:
// brackets inside strings do not count. Malformed text is left to the parser.
class JsonDepth {
public:
    static bool exceeds(std::string_view text, size_t limit);
};
