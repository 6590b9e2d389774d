/*
 * Replaces the five characters with a meaning in HTML text or quoted attributes in one pass. Input
 * counts as plain text, so an entity already in it is escaped again: &lt; becomes &amp;lt;.
 */
#include "HtmlText.h"

std::string escapeHtml(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += ch;
        }
    }
    return out;
}
