/*
 * Asks the local service for the records behind tabs, search, albums, the mall and art
 * organisations and checks their shape and how they link up. Values are checked for their JSON
 * kind as well as their content, since an integer, a float and a number in quotes are not
 * interchangeable here. Requests go through the fixture's api object; page() wraps the one for a
 * tab's layout. Ids found in one answer are fed into the next request, so a record that leads
 * nowhere fails the test.
 */
#include "ServiceFixture.h"

#include <map>
#include <set>

using Json = nlohmann::ordered_json;

namespace {

// These skipType values decide how EveryItemOnTheTabsOpensAndPlays follows an item: the first
// treats detailId as a resId, the second as a knowledgeId.
const char *const kProgrammeSkip = "8b761d9f05584d9ebca72c84906dd333";
const char *const kKnowledgeSkip = "71b5fe70f17943f99d1e8c9f94a66655";

// Template families and the section codes that select them.
const std::map<std::string, std::vector<std::string>> kFamilies = {
    {"banner", {"NEW_APP_HOME_BANNER", "NEW_APP_ZONGYI_BANNER", "NEW_APP_KNOWLEDGE_BANNER", "NEW_APP_GS_BANNER",
                "NEW_APP_MY_BANNER", "NEW_APP_GX_BANNER", "NEW_APP_BAIKE_BANNER", "NEW_APP_YUER_BANNER",
                "NEW_APP_ERGE_BANNER", "APP_MES_BANNER", "NEW_APP_CARTOON_BANNER", "NEW_APP_HUDONG_BANNER",
                "NEW_APP_ACT_BANNER"}},
    {"navigation icons", {"NEW_APP_HOME_NAV_ICON"}},
    {"programme grid", {"NEW_APP_HOME_QURO_ZP", "NEW_APP_CHOICE_BLOCK", "NEW_APP_ZHOUBO", "NEW_APP_HOME_CARTOON",
                        "NEW_APP_HOME_YE", "NEW_APP_HOME_RMHD", "NEW_APP_HOME_BK", "NEW_APP_ZONGYI_CJHK",
                        "NEW_APP_ZONGYI_MJXC", "APP_PROGRAM_ZP3", "APP_PROGRAM_DDL"}},
    {"three-column grid", {"NEW_APP_HD_LIST", "NEW_APP_HUDONG_YIZHI", "NEW_APP_HUDONG_XIUXIAN",
                           "NEW_APP_HUDONG_YUNDONG"}},
    {"advertisement", {"NEW_APP_HOME_AD1", "NEW_APP_HOME_AD2", "NEW_APP_HOME_AD3", "NEW_APP_HOME_PAGE_AD4",
                       "NEW_APP_ZONGYI_BANNER1", "NEW_APP_ZONGYI_BANNER2", "NEW_APP_ZONGYI_BANNER5",
                       "NEW_APP_KNOWLEDGE_AD1", "NEW_APP_GX_BANNER1", "NEW_APP_GX_BANNER2",
                       "NEW_APP_CARTOON_BANNER1", "NEW_APP_CARTOON_BANNER2", "NEW_APP_HUDONG_JOIN_ACT",
                       "NEW_APP_HUDONG_3RD_AD", "APP_PROGRAM_FMGGW1", "APP_PROGRAM_NNTGGW1",
                       "APP_PROGRAM_GBGGW1"}},
    {"top video", {"APP_PROGRAM_TOP", "APP_PROGRAM_TOP4", "APP_PROGRAM_TOP810", "APP_PROGRAM_FMZTJM",
                   "APP_PROGRAM_AYZL_ZTJM"}},
    {"reservation", {"NEW_APP_HOME_MMRT"}},
    {"show baby", {"NEW_APP_HOME_MWX_TZ"}},
    {"mall picture grid", {"NEW_APP_HOME_SCRM"}},
    {"picture strip", {"NEW_APP_KNOWLEDGE_NAVI"}},
    {"mall programme grid", {"NEW_APP_KNOWLEDGE_BZFL"}},
    {"member recommendation with card", {"APP_MES_RECOMMEND"}},
    {"member recommendation", {"APP_MES_NEW"}},
    {"member activities", {"APP_MES_ACT"}},
    {"activity programmes", {"NEW_APP_ACT_HOT", "NEW_APP_ACT_PAST"}},
    {"not shown", {"NEW_APP_HOME_PAGE_MORE", "NEW_APP_ZONGYI_NAVI", "APP_MES_USERINFO", "APP_MES_PRIVILEGE",
                   "APP_HOT_PROGRAM_BOTTOM"}},
};

bool isAdvertisement(const std::string &code)
{
    // operator[] does not exist on a const map; at() throws if the family is renamed in the table
    // but not here.
    const auto &ads = kFamilies.at("advertisement");
    return std::find(ads.begin(), ads.end(), code) != ads.end();
}

} // namespace

class Catalogue : public ServiceFixture {
protected:
    // Fetches the layout of one tab. The check is non-fatal because the function returns a value,
    // and a missing body becomes null, so a caller can test is_object() before reading on.
    Json page(const std::string &code, const std::string &token = {})
    {
        auto r = api->post("/mkt/block/getByIndex",
                           Json{{"version", "0"}, {"blockIndex", code}, {"parentId", "0"}}, token);
        EXPECT_EQ(r.msgCd(), "00000") << code;
        return r.json.value("body", Json());
    }
};

TEST_F(Catalogue, TabsCoverEveryTemplateFamilyWithRecordsTheClientParses)
{
    auto tabs = api->post("/mkt/block/getIndexListNew", Json{{"parentId", 0}});
    ASSERT_EQ(tabs.msgCd(), "00000");
    // This page is put in by hand and so gets checked whatever the tab list holds.
    std::vector<std::string> codes = {"APP_MES_PAGE"};
    int native = 0;
    for (const auto &tab : tabs.envelopeBody()) {
        for (const char *key : {"blockId", "nameShowFlag", "typeId", "imgTopshow"})
            EXPECT_TRUE(tab[key].is_number_integer()) << key;
        // A tab with an h5Url is left out: its sections are not fetched through page().
        if (tab["h5Url"] == "") {
            ++native;
            codes.push_back(tab["blockIndex"]);
        }
    }
    EXPECT_GE(native, 3);

    std::set<std::string> seen;
    for (const auto &code : codes) {
        Json p = page(code);
        ASSERT_TRUE(p.is_object()) << code;
        EXPECT_EQ(p["blockIndex"], code);
        EXPECT_TRUE(p["elementHeight"].is_number_integer());
        int ads = 0;
        for (const auto &s : p["children"]) {
            std::string sc = s["blockIndex"];
            seen.insert(sc);
            ads += isAdvertisement(sc);
            EXPECT_TRUE(s["blockId"].is_number_integer()) << sc;
            // The kinds differ from those of the page itself, where elementHeight is an integer
            // and children holds the sections.
            EXPECT_TRUE(s["elementHeight"].is_string()) << sc;
            EXPECT_TRUE(s["children"].is_string()) << sc;
            ASSERT_TRUE(s["blockItems"].is_array()) << sc;
            // The user section alone may come without items; its data sits in mesPageUserInfo,
            // which the next test reads.
            if (sc != "APP_MES_USERINFO") {
                EXPECT_FALSE(s["blockItems"].empty()) << sc;
            }
            for (const auto &item : s["blockItems"]) {
                EXPECT_TRUE(item["imgWidth"].is_number_integer()) << sc;
                EXPECT_TRUE(item["playNumber"].is_string()) << sc;
                for (const auto &work : item["actWorkRspDTOList"])
                    EXPECT_TRUE(work["isVip"].is_number_integer()) << sc;
            }
        }
        // The bool from isAdvertisement adds 0 or 1, so ads counts the page's advertisement
        // sections: 0, 2 or more pass and exactly 1 fails.
        EXPECT_NE(ads, 1) << code << ": a lone advertisement is never shown";
    }
    // The codes are gathered over the tabs first, as a family needs just one of its codes on one
    // tab. The family "not shown" is held to the same rule.
    for (const auto &[family, list] : kFamilies) {
        bool found = std::any_of(list.begin(), list.end(), [&](const std::string &c) { return seen.count(c); });
        EXPECT_TRUE(found) << "no tab shows a " << family << " section";
    }
}

TEST_F(Catalogue, EveryItemOnTheTabsOpensAndPlays)
{
    std::string token = api->login("lele");
    // Signed in, the member page carries the baby's name; the loop further down asks for the same
    // page with an empty token.
    Json member = page("APP_MES_PAGE", token);
    for (const auto &s : member["children"])
        if (s["blockIndex"] == "APP_MES_USERINFO") {
            EXPECT_EQ(s["mesPageUserInfo"]["babyName"], "乐乐");
        }

    for (const std::string code : {"NEW_APP_HOME_PAGE", "NEW_APP_CARTOON_PAGE", "NEW_APP_KNOWLEAGE_PAGE",
                                   "NEW_APP_ZONGYI_PAGE", "NEW_APP_HUDONG_PAGE", "APP_HOT_PROGRAM",
                                   "APP_MES_PAGE", "NEW_APP_GUSHI_PAGE"}) {
        // Kept in a named variable because the loop walks a reference into it; before C++23 a
        // temporary would be destroyed before the first pass.
        const Json layout = page(code);
        for (const auto &s : layout["children"]) {
            for (const auto &item : s["blockItems"]) {
                std::string id = item["detailId"];
                // A programme takes two steps to its streams: detailId gives the record, whose
                // alyId is the videoId for the address list. Items with other skipType values than
                // the two tested here are not opened.
                if (item["skipType"] == kProgrammeSkip) {
                    auto d = api->post("/common/queryResItemDetail/v2", Json{{"resId", id}});
                    ASSERT_EQ(d.msgCd(), "00000") << code << " " << id;
                    auto streams = api->post("/aly/getPlayAddressList",
                                             Json{{"videoId", d.envelopeBody()["alyId"]}});
                    EXPECT_EQ(streams.envelopeBody()["playInfo"].size(), 4u) << id;
                } else if (item["skipType"] == kKnowledgeSkip) {
                    // A knowledge record names an itemId, which serves as the resId of its video.
                    auto d = api->post("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", id}});
                    ASSERT_EQ(d.msgCd(), "00000") << code << " " << id;
                    auto video = api->post("/mkt/queryVideoDetail/v1",
                                           Json{{"resId", d.envelopeBody()["itemId"]}, {"clientType", 0}});
                    EXPECT_TRUE(video.envelopeBody().contains("resItem")) << id;
                }
                // Works need no detail step; their resourceId is the videoId.
                for (const auto &work : item["actWorkRspDTOList"]) {
                    auto streams = api->post("/aly/getPlayAddressList", Json{{"videoId", work["resourceId"]}});
                    EXPECT_EQ(streams.msgCd(), "00000") << work["resourceId"];
                }
            }
        }
    }
    // Same region, two ids: the refusal therefore hangs on the video asked for and not on the
    // region alone.
    auto blocked = api->post("/common/copyright/video", Json{{"id", "p-space-e01"}, {"userRegionID", 430100}});
    EXPECT_EQ(blocked.msgCd(), "VALID00011");
    auto open = api->post("/common/copyright/video", Json{{"id", "p-panda-e01"}, {"userRegionID", 430100}});
    EXPECT_EQ(open.msgCd(), "00000");
}

TEST_F(Catalogue, SearchLabelsAndAlbumPages)
{
    auto search = api->post("/search/global/search",
                            Json{{"content", "熊猫"}, {"sortOrder", 0}, {"searchType", "program"}});
    ASSERT_EQ(search.msgCd(), "00000");
    std::string data = search.envelopeBody()["result"][0]["data"];
    // data is JSON text with one extra character at either end, so from a text of 10 bytes the
    // middle 8 are parsed. Parsing without exceptions lets the assertion below print the raw text
    // when it fails.
    Json model = Json::parse(data.substr(1, data.size() - 2), nullptr, false);
    ASSERT_TRUE(model.is_object()) << data;
    ASSERT_FALSE(model["programs"].empty());
    EXPECT_EQ(model["programs"][0]["programName"], "熊猫乐乐 第二季");
    EXPECT_EQ(model["totalCount"], model["programs"].size() + model["videos"].size());

    auto recommend = api->post("/search/global/recommend", Json{{"searchType", "program"}});
    // This data has no such wrapping and is parsed as it stands.
    EXPECT_TRUE(Json::parse(recommend.envelopeBody()["data"].get<std::string>()).is_array());

    auto labels = api->get("/api/v1/video/labels", Json{{"type", "album"}});
    // This answer comes without the envelope, so the HTTP status is checked in place of msgCd and
    // json is the list itself.
    ASSERT_EQ(labels.status, 200);
    EXPECT_EQ(labels.json[0]["name"], "全部");

    auto albums = [&](const std::string &label, int size, int offset) {
        Json params{{"label", label}, {"order", "playCount"}, {"pagesize", size}};
        // The first page leaves offset out. The parameter counts records, not pages: with size 2,
        // the second page has offset 2.
        if (offset > 0)
            params["offset"] = offset;
        // The client builds this query by hand and signs over {}.
        return api->send("GET", "/api/v1/layout/albumcards/bylabel" + ApiClient::query(params), "",
                         api->signOf("{}"));
    };
    auto first = albums(",动漫", 2, 0);
    auto second = albums(",动漫", 2, 2);
    ASSERT_EQ(first.json.size(), 2u);
    ASSERT_FALSE(second.json.empty());
    EXPECT_NE(first.json[0]["title"], second.json[0]["title"]);
    EXPECT_EQ(first.json[0]["title"], "熊猫乐乐 第二季");  // most played first
    // Generated compilations give the cartoons three pages of 60.
    EXPECT_EQ(albums(",动漫", 60, 120).json.size(), 17u);
    // 120 + 17 makes 137 albums under this label, so offset 180 lies past the end and gives an
    // empty list, not an error.
    EXPECT_TRUE(albums(",动漫", 60, 180).json.empty());
    auto stories = albums("知识,故事", 60, 0);
    ASSERT_EQ(stories.json.size(), 1u);
    EXPECT_EQ(stories.json[0]["title"], "晚安故事会");
    EXPECT_EQ(albums("全部", 60, 0).json.size(), albums("", 60, 0).json.size());
}

TEST_F(Catalogue, MallAndArtRecordsHaveTheirNumberKinds)
{
    auto goods = api->post("/mer/mall/selectVipGoodsList",
                           Json{{"bigCategory", 2}, {"searchType", "perPrice"}, {"searchModel", "desc"},
                                {"pageNum", 1}, {"pageSize", 100}});
    ASSERT_EQ(goods.msgCd(), "00000");
    const Json &list = goods.envelopeBody()["list"];
    ASSERT_GE(list.size(), 2u);
    for (const auto &g : list) {
        // The parser keeps 5 and 5.0 apart: a price sent without a decimal point would be an
        // integer and fail here.
        EXPECT_TRUE(g["oriPrice"].is_number_float());
        EXPECT_TRUE(g["perPrice"].is_number_float());
    }
    // The request sorts by perPrice in descending order; the size check above makes reading the
    // second entry valid.
    EXPECT_GE(list[0]["perPrice"].get<double>(), list[1]["perPrice"].get<double>());

    auto rec = api->post("/mkt/getRecObjectList",
                         Json{{"pageSize", "100"}, {"pageNum", "1"}, {"recPosition", "2c775d642576464a8c819a0c2fcd55b6"}});
    ASSERT_FALSE(rec.envelopeBody()["allAdvList"].empty());
    EXPECT_TRUE(rec.envelopeBody()["allAdvList"][0]["platType"].is_number_integer());

    auto categories = api->post("/art/homePage/orgCategoryList");
    EXPECT_GE(categories.envelopeBody().size(), 5u);
    auto nearest = api->post("/art/homePage/orgRecommend/v2",
                             Json{{"artAreaDistrict", "430100"}, {"pageSize", "60"}, {"order", 2},
                                  {"lat", "28.1827"}, {"lng", "112.9441"}, {"pageNum", 1}});
    ASSERT_EQ(nearest.msgCd(), "00000");
    // The answer has orgId as a number, while the detail request below sends it as text.
    EXPECT_EQ(nearest.envelopeBody()["orgList"][0]["orgId"], 1);
    auto detail = api->post("/art/org/getDetail",
                            Json{{"orgId", "3"}, {"addrLat", "28.242498083061367"}, {"addrLng", "113.05691116839598"}});
    ASSERT_EQ(detail.msgCd(), "00000");
    EXPECT_TRUE(detail.envelopeBody()["orgScore"].is_number_float());
    auto filtered = api->post("/art/orgSearchPage/orgSearch",
                              Json{{"cityId", "430100"}, {"pageSize", 20}, {"lat", "28.2"}, {"lng", "112.9"},
                                   {"pageNum", 1}, {"categoryFirst", "1"}});
    // categoryFirst "1" has to select organisations whose category text contains 美术.
    for (const auto &org : filtered.envelopeBody()["orgList"])
        EXPECT_NE(org["category"].get<std::string>().find("美术"), std::string::npos);
    // An unknown id is answered with a msgCd of its own, not with an empty record.
    EXPECT_EQ(api->post("/art/org/getDetail", Json{{"orgId", "99"}}).msgCd(), "ART00404");
}
