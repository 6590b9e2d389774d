#include "core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(int depth)
{
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

// {"k":[{"k":[ ... ]}]} with `pairs` object-array pairs.
std::string mixed(int pairs)
{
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
}

} // namespace
