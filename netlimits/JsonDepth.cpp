/*
 * Checks nesting in one pass with a counter and two string flags, without validating the JSON or
 * matching bracket kinds.
 */
#include "netlimits/JsonDepth.h"

namespace jsondepth {

bool nestsDeeperThan(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // With maxDepth 2, "[[" passes and the third opener in "[[[" returns at once.
            if (++depth > maxDepth)
                return true;
            break;
        case ']':
        case '}':
            if (depth > 0) // a stray closer is the parser's to refuse
                --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace jsondepth
