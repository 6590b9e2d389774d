#include "core/JsonText.h"

#include <rapidjson/reader.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

namespace jsontext {

namespace {

using rapidjson::SizeType;

// A decimal text as the C locale reads it, whatever the process locale is.
double decimal(std::string_view token)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const std::string text(token);
    return strtod_l(text.c_str(), nullptr, c);
}

// Integers stay integers (unsigned when not negative) unless they overflow
// 64 bits; anything with a fraction or an exponent is a double. A double
// beyond the finite range is refused, as nlohmann's parser refuses it.
std::optional<Json> number(std::string_view token)
{
    if (token.find_first_of(".eE") == std::string_view::npos) {
        if (token.front() == '-') {
            std::int64_t value = 0;
            if (std::from_chars(token.begin(), token.end(), value).ec == std::errc())
                return Json(value);
        } else {
            std::uint64_t value = 0;
            if (std::from_chars(token.begin(), token.end(), value).ec == std::errc())
                return Json(value);
        }
    }
    const double value = decimal(token);
    if (!std::isfinite(value))
        return std::nullopt;
    return Json(value);
}

// Strict UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing past
// U+10FFFF), eight ASCII bytes at a time. Outside strings any byte above 0x7F
// is a syntax error anyway, so checking the whole text equals checking every
// string, and is much faster than the reader's own check of each character.
bool isUtf8(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        for (std::uint64_t word; end - p >= 8; p += 8) {
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
        }
        if (p == end)
            break;
        const unsigned lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int tail = 0;
        unsigned low = 0x80, high = 0xBF; // range of the first continuation byte
        if (lead >= 0xC2 && lead <= 0xDF)
            tail = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            tail = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            tail = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (end - p <= tail || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= tail; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += tail + 1;
    }
    return true;
}

// The reader turns a lone "\uDC00" into ED B0 80, which is not UTF-8. Only
// text holding such an escape needs each string checked after reading.
bool mayEscapeLowSurrogate(std::string_view text)
{
    for (size_t i = text.find("\\u"); i != std::string_view::npos; i = text.find("\\u", i + 2)) {
        if (i + 3 < text.size() && (text[i + 2] == 'd' || text[i + 2] == 'D')
            && std::string_view("cdefCDEF").find(text[i + 3]) != std::string_view::npos)
            return true;
    }
    return false;
}

bool holdsNoSurrogate(const char *text, SizeType length)
{
    const char *end = text + length;
    for (const char *p = text; (p = static_cast<const char *>(std::memchr(p, '\xED', size_t(end - p))));) {
        if (++p < end && static_cast<unsigned char>(*p) >= 0xA0)
            return false;
    }
    return true;
}

// Builds the tree from the reader's events, refusing nesting past the limit
// before anything deeper is built (which also bounds the reader's recursion).
class TreeBuilder
{
public:
    TreeBuilder(int maxDepth, bool checkSurrogates)
        : m_maxDepth(maxDepth)
        , m_checkSurrogates(checkSurrogates)
    {
    }

    Json take() { return std::move(m_root); }

    bool Null() { return put(Json()); }
    bool Bool(bool value) { return put(Json(value)); }
    // Numbers arrive as text (RawNumber); the reader's interface still
    // names these.
    bool Int(int value) { return put(Json(std::int64_t(value))); }
    bool Uint(unsigned value) { return put(Json(std::uint64_t(value))); }
    bool Int64(std::int64_t value) { return put(Json(value)); }
    bool Uint64(std::uint64_t value) { return put(Json(value)); }
    bool Double(double value) { return put(Json(value)); }
    bool RawNumber(const char *text, SizeType length, bool)
    {
        std::optional<Json> value = number({text, length});
        return value && put(std::move(*value));
    }
    bool String(const char *text, SizeType length, bool)
    {
        return isText(text, length) && put(Json(std::string(text, length)));
    }
    bool StartObject() { return open(Json::object()); }
    bool Key(const char *text, SizeType length, bool)
    {
        if (!isText(text, length))
            return false;
        // A repeated key keeps its first place and its last value.
        m_slot = &(*m_open.back())[std::string(text, length)];
        return true;
    }
    bool EndObject(SizeType) { return close(); }
    bool StartArray() { return open(Json::array()); }
    bool EndArray(SizeType) { return close(); }

private:
    bool isText(const char *text, SizeType length) const
    {
        return !m_checkSurrogates || holdsNoSurrogate(text, length);
    }
    Json *place(Json &&value)
    {
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        Json &container = *m_open.back();
        if (container.is_array()) {
            auto &items = container.get_ref<Json::array_t &>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *m_slot = std::move(value);
        return m_slot;
    }
    bool put(Json &&value)
    {
        place(std::move(value));
        return true;
    }
    bool open(Json &&container)
    {
        if (int(m_open.size()) >= m_maxDepth)
            return false;
        // Only the innermost container grows, so the pointers below stay valid.
        m_open.push_back(place(std::move(container)));
        return true;
    }
    bool close()
    {
        m_open.pop_back();
        return true;
    }

    int m_maxDepth;
    bool m_checkSurrogates;
    Json m_root;
    std::vector<Json *> m_open;
    Json *m_slot = nullptr;
};

// In place: strings are decoded inside a copy of the text, so the reader
// never needs its own growing buffer.
constexpr unsigned kReadFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;

} // namespace

std::optional<Json> parse(std::string_view text, int maxDepth)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    // Like nlohmann's parser, the reader takes a NUL byte for the end of the text.
    text = text.substr(0, text.find('\0'));
    if (!isUtf8(text))
        return std::nullopt;
    std::string buffer(text);
    rapidjson::InsituStringStream stream(buffer.data());
    TreeBuilder builder(maxDepth, mayEscapeLowSurrogate(text));
    rapidjson::Reader reader;
    if (reader.Parse<kReadFlags>(stream, builder).IsError())
        return std::nullopt;
    return builder.take();
}

} // namespace jsontext
