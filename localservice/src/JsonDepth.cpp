/*
 * Walks the text once, tracking strings and open brackets, and stops at the first bracket that
 * goes past the limit.
 */
#include "JsonDepth.h"

bool JsonDepth::exceeds(std::string_view text, size_t limit)
{
    size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // An escape covers one character, so after an escaped backslash the next quote does
            // end the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With limit 2, the third bracket of [[[ returns true, while [[]] passes.
            if (++depth > limit)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The test for depth above 0 keeps a stray closing bracket from wrapping the unsigned
            // counter.
            --depth;
        }
    }
    return false;
}
