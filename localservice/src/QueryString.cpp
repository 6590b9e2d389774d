/*
 * Turns the part of a request target between ? and # into ordered key-value strings, and
 * percent-codes text in both directions. Parsing splits at & and = before it decodes, so an
 * encoded %26 or %3D stays inside its key or value.
 */
#include "QueryString.h"

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string QueryString::decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A % without two hex digits after it is copied as it stands, so "100%" survives; %41
        // becomes 4 * 16 + 1 = 65, the letter A. A plus sign is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]);
            int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string QueryString::encode(std::string_view text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // unsigned char keeps bytes from 0x80 up positive, so c >> 4 stays within the digit table; a
    // space, 0x20, becomes %20.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

nlohmann::ordered_json QueryString::parse(std::string_view target)
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    auto q = target.find('?');
    if (q == std::string_view::npos)
        return out;
    std::string_view query = target.substr(q + 1);
    if (auto hash = query.find('#'); hash != std::string_view::npos)
        query = query.substr(0, hash);
    while (!query.empty()) {
        auto amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty())
            continue;
        auto eq = pair.find('=');
        std::string key = decode(pair.substr(0, eq));
        std::string value = eq == std::string_view::npos ? std::string() : decode(pair.substr(eq + 1));
        // The first of repeated keys wins: a=1&a=2 gives "1". A pair without = gets an empty
        // value, and one with an empty key is dropped.
        if (!key.empty() && !out.contains(key))
            out[key] = value;
    }
    return out;
}
