/*
 * Checks the JSON text reader in two ways: against a fixed nesting limit, and against the
 * library's own parser on a list of awkward texts. The library serves as the reference for what is
 * readable and for the value built, and the last test ends with number texts that have fixed
 * expectations of their own.
 */
#include "core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(int depth)
{
    // Builds brackets alone, so nested(3) is [[[]]] and the argument is exactly the depth.
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

// {"k":[{"k":[ ... ]}]} with `pairs` object-array pairs.
std::string mixed(int pairs)
{
    // A pair adds two levels, one object and one array. mixed(32) therefore reaches the limit of
    // 64, and mixed(33) passes it with 66.
    std::string text;
    for (int i = 0; i < pairs; ++i)
        text += R"({"k":[)";
    for (int i = 0; i < pairs; ++i)
        text += "]}";
    return text;
}

TEST(JsonText, DepthLimitTable)
{
    struct Row
    {
        const char *name;
        std::string text;
        bool readable;
    };
    const Row rows[] = {
        {"flat object", R"({"a":1,"b":[1,2]})", true},
        {"64 levels", nested(64), true},
        {"65 levels", nested(65), false},
        {"100,000 levels", nested(100000), false},
        {"objects and arrays, 64 levels", mixed(32), true},
        {"objects and arrays, 66 levels", mixed(33), false},
        {"brackets inside strings do not count", R"({"s":")" + std::string(200, '[') + R"("})", true},
        {"escaped quote keeps the string open", R"(["\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])", true},
        {"unclosed shallow text", "[[[", false},
        {"not JSON", "<html>", false},
        {"empty", "", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(jsontext::parse(row.text).has_value(), row.readable);
    }
}

TEST(JsonText, KeepsMemberOrderAndNumberKinds)
{
    const auto value = jsontext::parse(R"({"z":30,"a":30.0})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->dump(), R"({"z":30,"a":30.0})");
    // The kind has to survive as well as the text: 30 is kept as an integer and 30.0 as a decimal.
    EXPECT_TRUE((*value)["z"].is_number_unsigned());
}

// The reader builds what nlohmann's own parser builds, or refuses what it
// refuses (compared through dump(), which shows number kinds and order).
TEST(JsonText, AgreesWithTheReferenceParser)
{
    using namespace std::string_literals;
    // The texts with the s suffix contain a zero byte. The suffix keeps the full length, where a
    // plain literal would end at that byte.
    const std::string texts[] = {
        "-0", "-12", "18446744073709551615", "18446744073709551616", "-9223372036854775809",
        "1.5e3", "1e400", "-1e-400", "0.1", "01", "1.", ".5", "+1", "-",
        R"({"a":1,"a":2,"b":3})", R"(["\u00e9\ud83d\ude00", "\u0000"])", R"(["\udc00"])",
        R"(["\ud800"])", R"(["\ud800\u0041"])", "[\"\xED\xA0\x80\"]", "[\"\xC0\xAF\"]",
        "[\"\xF4\x90\x80\x80\"]", "[\"tab\there\"]", "\xEF\xBB\xBF[1]", "\xEF[1]",
        "[1] ", "[1] x", "[1]\0 x"s, "[1,]", "{\"a\" 1}", "[true,false,null]", "nul",
        "\"text\"", " \t\r\n{}", "[1]\f", "/* c */ 1", "[1]\0\xFF"s, R"(["\\udc00"])",
        "[\"\xE0\x80\xAF\"]", "[\"\xF0\x8F\xBF\xBF\"]", "[\"\xE4\xB8\"]", "[\"\xE4\xB8\xAD\xF0\x9F\x98\x80\"]",
        "\xFF", "[\"\x7F\"]",
    };
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        // Without exceptions the reference reports a refusal as a discarded value, which can be
        // compared with an empty optional.
        const Json reference = Json::parse(text, nullptr, false);
        const std::optional<Json> value = jsontext::parse(text);
        ASSERT_EQ(value.has_value(), !reference.is_discarded());
        if (value) {
            EXPECT_EQ(value->dump(), reference.dump());
        }
    }
    // Past the double range by their text: refused, where nlohmann reads 0.0.
    EXPECT_FALSE(jsontext::parse("0e400"));
    // This number is worth 1e100, yet the expected result is a refusal. The next one is worth
    // 1e306 and must be read, although its exponent alone is past the range.
    EXPECT_FALSE(jsontext::parse("[1" + std::string(400, '0') + "e-300]"));
    EXPECT_TRUE(jsontext::parse("0.0001e310"));
}

} // namespace
