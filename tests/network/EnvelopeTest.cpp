/*
 * Checks how JSON envelopes become values or errors, and how the result types are written back.
 * Cases parse literal JSON and mostly compare the text from dump(), so key order, number format
 * and the difference between null and a missing key all count. Failures are checked through the
 * error's code or the path of the offending field.
 */
#include "network/HttpResult.h"
#include "network/HttpResultUtils.h"
#include "network/ResultListWrapper.h"
#include "network/ResultWrapper.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the video record the wrappers carry.
struct Item : JsonRecord<Item>
{
    QString id;
    // The name given here ends the error path, and the rule makes {"id":1} fail, which gives
    // "resItems[0].id" below.
    static constexpr auto fields() { return std::tuple{field("id", &Item::id, rule::textRequired)}; }
};

TEST(HttpResultUtils, GetBodyUnwrapsOnlyCodesEndingInFiveZeros)
{
    struct Row
    {
        const char *envelope;
        bool ok;
        const char *bodyOrCode; // body on success, msgCd ("<none>" when absent) on failure
    };
    const Row rows[] = {
        {R"({"msgCd":"00000","body":null})", true, "null"},
        {R"({"msgCd":"00000"})", true, "null"},
        {R"({"msgCd":"00000","body":[1,{"a":2.0}]})", true, R"([1,{"a":2.0}])"},
        {R"({"msgCd":"URM00000","body":7})", true, "7"},
        {R"({"msgCd":"0000","body":7})", false, "0000"},
        {R"({"msgCd":"URM00006","msgInfo":"等待扫码","body":7})", false, "URM00006"},
        {R"({"msgInfo":"no code","body":7})", false, "<none>"},
        {R"({"msgCd":0,"body":7})", false, "<none>"},
        {R"([1,2])", false, "<none>"},
        {"null", false, "<none>"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.envelope);
        // The status is fixed at 200, so the outcome depends on the envelope alone.
        const auto body = HttpResultUtils::getBody(HttpResponse{200, Json::parse(row.envelope)});
        // Has to stop on a mismatch, because the lines below read value() or error() according to
        // row.ok.
        ASSERT_EQ(body.ok(), row.ok);
        if (row.ok)
            EXPECT_EQ(body.value().dump(), row.bodyOrCode);
        else
            EXPECT_EQ(body.error().msgCd.value_or(QStringLiteral("<none>")).toStdString(), row.bodyOrCode);
    }
}

TEST(HttpResultUtils, FailureCarriesTheEnvelopeMessage)
{
    const auto body = HttpResultUtils::getBody(
        HttpResponse{200, Json::parse(R"({"msgCd":"VALID00011","msgInfo":"版权受限"})")});
    ASSERT_FALSE(body.ok());
    EXPECT_EQ(body.error().toJson().dump(), R"({"msgCd":"VALID00011","msgInfo":"版权受限"})");
    // An exception without details still writes both keys, as null.
    EXPECT_EQ(NetworkException().toJson().dump(), R"({"msgCd":null,"msgInfo":null})");
}

TEST(HttpResult, WritesTheThreeKeys)
{
    // The input lacks "body" and has its keys in another order; the output fills in null and uses
    // the order body, msgCd, msgInfo.
    const auto result = HttpResult::fromJson(Json::parse(R"({"msgInfo":"ok","msgCd":"00000"})"));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->toJson().dump(), R"({"body":null,"msgCd":"00000","msgInfo":"ok"})");
}

TEST(ResultWrappers, AbsentItemsStayAbsentAndAreLeftOut)
{
    using List = ResultListWrapper<Item>;
    const auto empty = List::fromJson(Json::parse(R"({"total":3})"));
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty->resItems.has_value());
    // The total 3 comes back as 3.0 and missing page numbers as null, but a missing resItems is
    // dropped altogether.
    EXPECT_EQ(empty->toJson().dump(), R"({"total":3.0,"pageNum":null,"pageSize":null})");

    const auto page = List::fromJson(Json::parse(R"({"pageNum":1,"resItems":[{"id":"a"},{"id":"b"}]})"));
    ASSERT_TRUE(page.ok());
    ASSERT_TRUE(page->resItems.has_value());
    ASSERT_EQ(page->resItems->size(), 2);
    EXPECT_EQ(page->resItems->at(1)->id, QStringLiteral("b"));

    const auto wrongNumber = List::fromJson(Json::parse(R"({"total":"3"})"));
    ASSERT_FALSE(wrongNumber.ok());
    // The text "3" is not converted to a number; the error names the field.
    EXPECT_EQ(wrongNumber.error().path, QStringLiteral("total"));
    const auto badItem = List::fromJson(Json::parse(R"({"resItems":[{"id":1}]})"));
    ASSERT_FALSE(badItem.ok());
    EXPECT_EQ(badItem.error().path, QStringLiteral("resItems[0].id"));

    using Single = ResultWrapper<Item>;
    // An explicit null reads like an absent item, and writing it back leaves the key out.
    const auto none = Single::fromJson(Json::parse(R"({"resItem":null})"));
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none->resItem, nullptr);
    EXPECT_EQ(none->toJson().dump(), "{}");
    const auto one = Single::fromJson(Json::parse(R"({"resItem":{"id":"v1"}})"));
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(one->toJson().dump(), R"({"resItem":{"id":"v1"}})");
}

} // namespace
