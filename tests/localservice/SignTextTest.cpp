/*
 * Checks, without a running service, the pieces a request signature is built from: the MD5 digest,
 * the writing of JSON parameters as plain text and the parsing of a query string. Parsed query
 * parameters are also written as signature text, which ties two of the pieces together. Order
 * matters here, so the tests use ordered_json, which keeps keys as they were inserted.
 */
#include "Md5.h"
#include "QueryString.h"
#include "SignText.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

TEST(Md5, KnownDigestsAcrossBlockBoundaries)
{
    // MD5 pads with one byte and an 8-byte length to blocks of 64. So 55 bytes just fit one block,
    // 56 spill into a second, 64 fill a block before any padding, and the 80 digits end inside the
    // second.
    struct Case {
        std::string input, digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Md5::hex(c.input), c.digest) << c.input.size() << " bytes";
}

TEST(SignText, WritesParametersInMapOrderAsPlainText)
{
    struct Case {
        Json params;
        std::string text;
    } cases[] = {
        {Json{{"parentId", 0}}, "{parentId: 0}"},
        {nullptr, "{}"},
        {Json::object(), "{}"},
        {Json{{"version", "0"}, {"blockIndex", "APP_MES_PAGE"}, {"parentId", "0"}},
         "{version: 0, blockIndex: APP_MES_PAGE, parentId: 0}"},
        {Json{{"isDownSort", false}, {"userId", nullptr}, {"title", "熊猫 乐乐"}},
         "{isDownSort: false, userId: null, title: 熊猫 乐乐}"},
        {Json{{"orderGoods", Json::array({Json{{"goodsId", "kn1002"}, {"goodsNum", "1"}}})},
              {"medalSeqs", Json::array({"3"})}},
         "{orderGoods: [{goodsId: kn1002, goodsNum: 1}], medalSeqs: [3]}"},
        {Json{{"lat", 1.5}}, "{lat: 1.5}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SignText::of(c.params), c.text) << c.params.dump();
}

TEST(SignText, WholeDoublesHaveTwoAcceptedForms)
{
    // The trimmed form matches the text of a plain integer 30.
    Json params{{"price", 30.0}};
    EXPECT_EQ(SignText::of(params), "{price: 30.0}");
    EXPECT_EQ(SignText::of(params, SignText::Doubles::Trimmed), "{price: 30}");
}

TEST(QueryString, KeepsOrderAndDecodes)
{
    // The decoded comma stands bare in the signature text, looking just like a separator.
    Json q = QueryString::parse("/api/v1/layout/albumcards/bylabel?label=%2C%E5%8A%A8%E6%BC%AB&order=playCount&pagesize=60");
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q.begin().key(), "label");
    EXPECT_EQ(q["label"], ",动漫");
    EXPECT_EQ(SignText::of(q), "{label: ,动漫, order: playCount, pagesize: 60}");
    EXPECT_TRUE(QueryString::parse("/x").empty());
    // %zz is not a valid escape and stays as written.
    EXPECT_EQ(QueryString::parse("/x?a=%zz&b")["a"], "%zz");
}
