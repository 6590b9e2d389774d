/*
 * Checks which paths accept the fixed text "sign" in place of a computed signature, and what two
 * of those paths return. The fixture starts a service for each test, and the helper below posts
 * with that fixed text, while the shared client's own post supplies the real sign for comparison.
 * The first test needs a login token before it walks its table; the second runs without one.
 */
#include "ServiceFixture.h"

#include "endpoints/NativeWindowEndpoints.h"

#include <algorithm>

using Json = nlohmann::ordered_json;

class NativeWindow : public ServiceFixture {
protected:
    // A POST with the literal "sign" header the player window sends.
    ApiClient::Response literal(const std::string &path, const Json &params, const std::string &token = {})
    {
        // The fourth argument goes out as the sign itself, so nothing is computed from the body
        // here.
        return api->send("POST", path, params.dump(), std::string("sign"), token);
    }
};

// The literal sign opens the player window's paths and no other; a real
// sign still works on them, and a wrong one is refused everywhere.
TEST_F(NativeWindow, LiteralSignOnlyOnTheWindowPaths)
{
    const std::string token = api->login("doudou");
    struct Row {
        std::string path;
        Json params;
    };
    const std::vector<Row> window = {
        {"/common/queryResItemDetail/v2", {{"resId", "p-dragon-e01"}}},
        {"/common/queryResItems", {{"pageNum", "1"}, {"pageSize", "3"}, {"bundleId", "p-dragon"}, {"cateGory", "EASTER_EGG"}}},
        {"/act/ActItemBarrageController/getBarrageList", {{"resItemId", "p-dragon-e01"}}},
        {"/aly/getPlayAddressList", {{"videoId", "aly-p-dragon-e01"}}},
        {"/mer/getKnowledgeDetails/v1", {{"knowledgeId", "kn1001"}}},
        {"/common/queryKnowledgeResItems", {{"pageNum", 0}, {"pageSize", 0}, {"bundleId", "c-poem"}}},
        {"/common/queryKnowledgeRecommend", Json::object()},
        {"/mes/queryMesUserInfo", Json::object()},
        {"/urm/purchaseTicket", Json::object()},
    };
    // This compares counts, not names: a path added to the service's list fails here until it gets
    // a row above.
    ASSERT_EQ(window.size(), NativeWindowEndpoints::paths().size());
    for (const Row &row : window) {
        SCOPED_TRACE(row.path);
        auto r = literal(row.path, row.params, token);
        EXPECT_EQ(r.status, 200) << r.body;
        // Status 200 alone proves little, because the service can report an error code inside a
        // 200 answer. Only the sign error is ruled out, so a row may still answer with some other
        // code.
        EXPECT_NE(r.msgCd(), "SIGN00403") << r.body;
        EXPECT_EQ(api->post(row.path, row.params, token).status, 200);
        // One letter more than the accepted text, so a check that compared just the beginning
        // would be caught.
        EXPECT_EQ(api->send("POST", row.path, row.params.dump(), std::string("signs"), token).status, 403);
    }
    // The same valid token is sent here, so the refusal comes from the sign and not from a missing
    // login.
    for (const std::string path : {"/common/copyright/location", "/urm/addVideoRecord", "/mkt/block/getByIndex", "/acm/queryAc"}) {
        SCOPED_TRACE(path);
        auto r = literal(path, Json{{"lat", 0}, {"lng", 0}}, token);
        EXPECT_EQ(r.status, 403) << r.body;
        EXPECT_EQ(r.msgCd(), "SIGN00403");
    }
}

// Comments fall inside the clip (6 s here), spread over it; bonus clips come
// as their own category, a page at a time.
TEST_F(NativeWindow, CommentsSpreadOverTheClipAndBonusClipsPage)
{
    auto comments = literal("/act/ActItemBarrageController/getBarrageList", {{"resItemId", "p-dragon-e01"}});
    const Json &list = comments.envelopeBody();
    ASSERT_GE(list.size(), 4u) << comments.body;
    // Both start values lie outside the allowed 0 to 5, so the first comment replaces them. Times
    // 0, 2, 3 and 4 would give first 0 and last 4, which passes; four comments all at 0 would
    // leave last at 0 and fail.
    long long first = 1000, last = -1;
    for (const Json &c : list) {
        long long stime = c.at("stime").get<long long>();
        EXPECT_GE(stime, 0);
        EXPECT_LT(stime, 6);
        first = std::min(first, stime);
        last = std::max(last, stime);
        EXPECT_FALSE(c.at("content").get<std::string>().empty());
    }
    EXPECT_EQ(first, 0);
    EXPECT_GE(last, 4);
    // An empty id gives an empty body, not comments of some default clip.
    EXPECT_TRUE(literal("/act/ActItemBarrageController/getBarrageList", {{"resItemId", ""}}).envelopeBody().empty());

    auto bonus = literal("/common/queryResItems",
                         {{"pageNum", "1"}, {"pageSize", "3"}, {"year", "2023"}, {"bundleId", "p-panda"}, {"cateGory", "EASTER_EGG"}});
    const Json &items = bonus.envelopeBody().at("resItems");
    ASSERT_FALSE(items.empty()) << bonus.body;
    // A last page may be short, so the page size is an upper bound.
    EXPECT_LE(items.size(), 3u);
    for (const Json &item : items)
        EXPECT_EQ(item.at("cateGory"), "EASTER_EGG");
}
