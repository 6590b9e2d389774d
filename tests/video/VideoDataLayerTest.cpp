/*
 * Runs the programme and lesson view proxies against a scripted local HTTP server and checks both
 * the requests they send and the values they publish in a VideoDetailNotifier. A case scripts its
 * replies first, puts a proxy on a store, starts a load and then waits with waitFor until the
 * store, the returned future or the request counts show the outcome. The region id and the
 * signed-in session are shared by the whole process, so the fixture resets both before each of its
 * tests. The two plain tests at the end cover formatting and record parsing and need no server.
 */
#include "video/CopyrightConfig.h"
#include "video/EducationRepository.h"
#include "video/EducationViewProxy.h"
#include "video/NormalViewProxy.h"
#include "network/QuroVideoClarity.h"
#include "video/VideoInfoUtils.h"

#include "TestClip.h"
#include "VideoService.h"

#include <QSignalSpy>

#include <algorithm>

namespace {

// A programme episode with everything around it.
void scriptProgramme(VideoService &service, const Json &detailExtra = Json::object())
{
    Json detail{{"id", "v1"}, {"alyId", "a1"}, {"bundleId", "b1"}, {"year", "2023"}, {"programTitle", "小猪"},
                {"programIntro", "简介"}, {"videoType", "VIPVIDEO"}, {"playNumber", 12345}, {"title", "第一集"},
                {"alyUrl", "http://img/v1"}, {"descript", "描述"}};
    // Keys in detailExtra replace equal ones and add new ones, so a test can switch on
    // programCollectStatus without repeating the record.
    detail.update(detailExtra);
    service.ok("/common/queryResItemDetail/v2", detail);
    Json episodes = Json::array();
    // The two ids differ on purpose: episodes are looked up by alyId ("e3"), while the next detail
    // request carries the id ("id1").
    for (int i = 1; i <= 5; ++i)
        episodes.push_back(episode("id" + std::to_string(i), "e" + std::to_string(i)));
    // The official and the easter egg list both use this path, so both requests receive the same
    // five episodes.
    service.ok("/common/queryResItems", Json{{"total", 5}, {"resItems", episodes}});
    service.raw("/aly/getPlayAddressList", Json{{"body", {{"playInfo", {clarity("SD", "http://s/sd"), clarity("XX", "http://s/xx")}}}}});
    service.ok("/common/copyright/watchEveryDay", Json{{"resItems", {episode("w1", "wa1")}}});
    service.ok("/common/getVipHistoryVideos", Json::array({Json{{"itemId", "h1"}, {"title", "往季"}, {"topicTitle", "2022"}}}));
    service.ok("/common/copyright/location", Json{{"userRegionID", 7}});
    // A success envelope with a null body lets playback go on to the address request.
    service.ok("/common/copyright/video", nullptr);
    service.raw("/layout/api/v1/video/v1/play", Json{{"playUrl", "http://s/main.m3u8"}});
}

class VideoDataLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The id is static and outlives a test. With a 7 left by an earlier test, the load would
        // skip the location request that the checks expect.
        CopyrightConfig::setRegionId(-1);
        // Signed in without VIP, which keeps the open-VIP card in the right-hand list.
        signInAs(QStringLiteral("tok"), false);
    }

    // Members are destroyed in reverse order, so the server outlives the store.
    VideoService service;
    VideoDetailNotifier store;
};

} // namespace

TEST_F(VideoDataLayerTest, ProgrammeLoadRunsTheRequestsInOrderAndFillsTheStore)
{
    scriptProgramme(service);
    auto *proxy = new NormalViewProxy(&store);
    auto done = proxy->loadVideoInfo(QStringLiteral("v1"));
    // The lists, the clarities and the play address come from separate requests, so one of them
    // being ready says nothing about the others.
    ASSERT_TRUE(waitFor([&] { return store.playInfo().canPlay() && !store.rightItems().isEmpty() && !store.clarityItems().isEmpty()
                                      && !store.surroundingVideos().isEmpty(); }));
    ASSERT_TRUE(done.isFinished());
    EXPECT_EQ(done.result()->id, QStringLiteral("v1"));

    EXPECT_EQ(service.bodies("/common/queryResItemDetail/v2").at(0), Json({{"resId", "v1"}}));
    const auto lists = service.bodies("/common/queryResItems");
    ASSERT_EQ(lists.size(), 2u);
    // "false" is a string here, while the lesson list sends a real boolean; the JSON comparison
    // tells the two apart.
    const Json official{{"bundleId", "b1"}, {"cateGory", "OFFICIAL"}, {"isDownSort", "false"}, {"year", "2023"}};
    const Json easterEgg{{"bundleId", "b1"}, {"cateGory", "EASTER_EGG"}, {"year", "2023"}, {"pageSize", "10"}, {"pageNum", "1"}};
    // The two list requests may arrive in either order, so the bodies are searched for instead of
    // indexed.
    EXPECT_TRUE(std::find(lists.begin(), lists.end(), official) != lists.end());
    EXPECT_TRUE(std::find(lists.begin(), lists.end(), easterEgg) != lists.end());
    EXPECT_EQ(service.bodies("/aly/getPlayAddressList").at(0), Json({{"videoId", "a1"}}));
    EXPECT_EQ(service.bodies("/common/copyright/watchEveryDay").at(0), Json({{"itemId", "v1"}, {"pageSize", "10"}, {"pageNum", "1"}}));
    EXPECT_EQ(service.bodies("/common/getVipHistoryVideos").at(0), Json({{"bundleId", "b1"}}));
    EXPECT_EQ(service.bodies("/common/copyright/location").at(0), Json({{"lat", 0}, {"lng", 0}}));
    // The 7 comes from the location answer, so this body can be built only after that answer has
    // been read.
    EXPECT_EQ(service.bodies("/common/copyright/video").at(0), Json({{"id", "v1"}, {"userRegionID", 7}}));
    const auto play = service.server.requestsTo("/layout/api/v1/video/v1/play");
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].method, "GET");
    EXPECT_NE(play[0].query.find("playMethod=playURL"), std::string::npos);

    // Detail first; region, verdict and address one after the other; the
    // history waits for the watch-every-day list.
    const auto order = service.paths();
    // Gives the position of the first request to a path. A path that never arrived gives the size
    // of the list and would pass as "later", but the checks above have already shown that each
    // path used here did arrive.
    auto at = [&](const std::string &path) { return std::find(order.begin(), order.end(), path) - order.begin(); };
    EXPECT_EQ(at("/common/queryResItemDetail/v2"), 0);
    EXPECT_LT(at("/common/copyright/location"), at("/common/copyright/video"));
    EXPECT_LT(at("/common/copyright/video"), at("/layout/api/v1/video/v1/play"));
    EXPECT_LT(at("/common/copyright/watchEveryDay"), at("/common/getVipHistoryVideos"));

    EXPECT_EQ(store.playInfo().url, QStringLiteral("http://s/main.m3u8"));
    ASSERT_EQ(store.clarityItems().size(), 2);
    // "SD" has a display name, while the unknown "XX" is kept under its own code. Only the first
    // entry has its last field set to true.
    EXPECT_EQ(store.clarityItems()[0], (QUROClarityItem{"高清", "http://s/sd", true}));
    EXPECT_EQ(store.clarityItems()[1], (QUROClarityItem{"XX", "http://s/xx", false}));
    EXPECT_EQ(store.selectedWorks().size(), 5);

    std::vector<int> types;
    for (const auto &item : store.rightItems())
        types.push_back(item->getItemType());
    // The card with type -1 comes first, as the next check confirms. 1 is the type VideoInfo
    // reports, and a -2 item precedes both the 1 and the 0 entry.
    EXPECT_EQ(types, (std::vector<int>{-1, -2, 1, -2, 0}));
    EXPECT_EQ(store.rightItems()[0], proxy->openVipItem());
    EXPECT_EQ(store.historyShows().size(), 1);

    // The region is asked once per process.
    EXPECT_EQ(CopyrightConfig::regionId(), 7);
    proxy->loadVideoInfo(QStringLiteral("v1"));
    // The play request is the last of the region, verdict and address steps. Once it has been
    // counted twice, the second load is past the point where it could have asked for the region.
    ASSERT_TRUE(waitFor([&] { return service.count("/layout/api/v1/video/v1/play") == 2; }));
    EXPECT_EQ(service.count("/common/copyright/location"), 1u);
}

TEST_F(VideoDataLayerTest, CopyrightVerdictDecidesThePlayAddress)
{
    struct Row
    {
        const char *verdict;
        bool allowed;
    };
    for (const Row row : {Row{"VALID00011", false}, Row{"SYS00000", true}, Row{"ERR99999", true}}) {
        SCOPED_TRACE(row.verdict);
        // Each row has its own server, so request counts start at zero. Its constructor also
        // points Config at the new server, which takes the fixture's one out of use for this test.
        VideoService rowService;
        VideoDetailNotifier rowStore;
        scriptProgramme(rowService);
        // Set after scriptProgramme so that these two answers replace the ones it scripted for the
        // same paths.
        rowService.ok("/common/copyright/location", Json{{"userRegionDetail", "无区域"}});
        rowService.raw("/common/copyright/video", Json{{"msgCd", row.verdict}, {"msgInfo", "x"}});
        CopyrightConfig::setRegionId(-1);
        auto *proxy = new NormalViewProxy(&rowStore);
        proxy->loadVideoInfo(QStringLiteral("v1"));
        bool published = false;
        // Waiting for the signal suits all rows, because a refused video never becomes playable.
        // Connecting after the load call is early enough, as the answers are handled only once
        // waitFor runs events.
        QObject::connect(&rowStore, &VideoDetailNotifier::playInfoChanged, [&] { published = true; });
        ASSERT_TRUE(waitFor([&] { return published; }));
        EXPECT_EQ(rowStore.playInfo().allowed, row.allowed);
        // A refusal is published without a URL, and the play address is not even requested.
        EXPECT_EQ(rowStore.playInfo().url.has_value(), row.allowed);
        EXPECT_EQ(rowService.count("/layout/api/v1/video/v1/play"), row.allowed ? 1u : 0u);
        // No region in the answer: -1 is kept and asked again next time.
        EXPECT_EQ(CopyrightConfig::regionId(), -1);
        // An unknown region does not stop the verdict request; it goes out with -1.
        EXPECT_EQ(rowService.bodies("/common/copyright/video").at(0)["userRegionID"], -1);
    }
}

TEST_F(VideoDataLayerTest, FailedStepsKeepThePreviousValues)
{
    scriptProgramme(service);
    auto *proxy = new NormalViewProxy(&store);
    proxy->loadVideoInfo(QStringLiteral("v1"));
    ASSERT_TRUE(waitFor([&] { return store.playInfo().canPlay() && store.clarityItems().size() == 2 && !store.rightItems().isEmpty(); }));

    // A clarity entry without "fps", a failed history and a failed detail.
    Json broken = clarity("HD", "http://s/hd");
    // One missing key makes the entry unreadable. An accepted answer would leave one clarity, so
    // the size of 2 checked below shows that the earlier list was kept.
    broken.erase("fps");
    service.raw("/aly/getPlayAddressList", Json{{"body", {{"playInfo", {broken}}}}});
    service.fail("/common/getVipHistoryVideos", "ERR00001");
    proxy->fetchVideoPlayClarity(QStringLiteral("a1"));
    service.fail("/common/queryResItemDetail/v2", "ERR00001");
    // The detail for "v2" fails, yet the future still finishes, and it delivers the "v1" record
    // that was loaded before.
    auto again = proxy->loadVideoInfo(QStringLiteral("v2"));
    // Clarity is requested three times: by the first load, by the direct fetch and by the second
    // load. The second history request likewise shows that the load carries on with the old record
    // after the failed detail.
    ASSERT_TRUE(waitFor([&] { return service.count("/common/getVipHistoryVideos") == 2 && service.count("/aly/getPlayAddressList") == 3; }));
    // The counts rise when a request reaches the server, which is before its answer is handled.
    // The extra time lets the failures reach the proxy before the old values are checked.
    runEventsFor(100);
    ASSERT_TRUE(again.isFinished());
    EXPECT_EQ(again.result()->id, QStringLiteral("v1"));
    EXPECT_EQ(proxy->currentInfo()->id, QStringLiteral("v1"));
    EXPECT_EQ(store.clarityItems().size(), 2);
    EXPECT_EQ(store.rightItems().size(), 5);
}

TEST_F(VideoDataLayerTest, NextEpisodeWrapsAndProgressIsInWholeSeconds)
{
    scriptProgramme(service);
    auto *proxy = new NormalViewProxy(&store);
    proxy->loadVideoInfo(QStringLiteral("v1"));
    ASSERT_TRUE(waitFor([&] { return store.selectedWorks().size() == 5; }));

    // The lookup goes by alyId and counts from zero. An unknown id and an absent one both give -1.
    EXPECT_EQ(proxy->getPlayVideoIndex(QStringLiteral("e3")), 2);
    EXPECT_EQ(proxy->getPlayVideoIndex(QStringLiteral("zz")), -1);
    EXPECT_EQ(proxy->getPlayVideoIndex(std::nullopt), -1);

    // The unknown id must send nothing. Taking its index -1 and adding 1 would also select "id1",
    // so only the total of two detail requests tells the cases apart. "e5" has index 4, the last
    // of five, and wraps to index 0.
    proxy->onVideoPlayComplete(QStringLiteral("zz"));
    proxy->onVideoPlayComplete(QStringLiteral("e5"));
    ASSERT_TRUE(waitFor([&] { return service.count("/common/queryResItemDetail/v2") == 2; }));
    runEventsFor(50);
    EXPECT_EQ(service.bodies("/common/queryResItemDetail/v2").back(), Json({{"resId", "id1"}}));
    EXPECT_EQ(service.count("/common/queryResItemDetail/v2"), 2u);

    service.ok("/urm/addVideoRecord", nullptr);
    // Positions are in milliseconds and are cut to whole seconds, so 125900 becomes 125. A
    // position equal to the duration is recorded as 0. The last two calls lack the player value or
    // the id and send no request.
    proxy->addVideoProgressRecord(PlayerValue{125900, 600000}, QStringLiteral("e1"));
    proxy->addVideoProgressRecord(PlayerValue{600000, 600000}, QStringLiteral("e2"));
    proxy->addVideoProgressRecord(std::nullopt, QStringLiteral("e3"));
    proxy->addVideoProgressRecord(PlayerValue{1000, 2000}, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return service.count("/urm/addVideoRecord") == 2; }));
    runEventsFor(50);
    const auto records = service.bodies("/urm/addVideoRecord");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(std::find(records.begin(), records.end(), Json({{"videoId", "e1"}, {"playTime", 125}})) != records.end());
    EXPECT_TRUE(std::find(records.begin(), records.end(), Json({{"videoId", "e2"}, {"playTime", 0}})) != records.end());
}

TEST_F(VideoDataLayerTest, FavouriteToggleSendsTheNewStateAndUpdatesTheStore)
{
    // Starting as a favourite makes the first toggle a removal.
    scriptProgramme(service, Json{{"programCollectStatus", true}});
    service.ok("/urm/collectOption", nullptr);
    auto *proxy = new NormalViewProxy(&store);
    proxy->loadVideoInfo(QStringLiteral("v1"));
    ASSERT_TRUE(waitFor([&] { return proxy->currentInfo() != nullptr; }));
    // The store's flag and the record's programCollectStatus are separate values. Setting the flag
    // here makes them agree before the toggle, which has to change both.
    store.setIsCollected(true);

    proxy->toggleCollection();
    ASSERT_TRUE(waitFor([&] { return !store.isCollected(); }));
    // "enable" carries the wanted state, not the current one: 0 for this removal and 1 for the
    // next toggle. The user id comes from the session, the other texts from the loaded detail.
    EXPECT_EQ(service.bodies("/urm/collectOption").at(0),
              Json({{"associatedId", "v1"}, {"userId", "u1"}, {"title", "第一集"}, {"resUrl", "http://img/v1"},
                    {"descript", "描述"}, {"colType", "4"}, {"enable", 0}}));
    EXPECT_EQ(proxy->currentInfo()->programCollectStatus, false);
    EXPECT_EQ(store.videoInfo()->programCollectStatus, false);

    proxy->toggleCollection();
    ASSERT_TRUE(waitFor([&] { return store.isCollected(); }));
    EXPECT_EQ(service.bodies("/urm/collectOption").at(1)["enable"], 1);
}

TEST_F(VideoDataLayerTest, FailedFavouriteRequestLeavesTheFlag)
{
    struct Row
    {
        const char *name;
        bool lesson;
        ScriptedHttpServer::Reply reply;
    };
    // A refusal arrives with HTTP status 200, so only msgCd shows that the change was not
    // accepted.
    const Json refused{{"msgCd", "URM00404"}, {"msgInfo", "收藏的节目不存在"}, {"body", nullptr}};
    const Row rows[] = {
        {"programme, server error", false, {500, R"({"result":500})"}},
        {"programme, refused", false, {200, refused.dump()}},
        {"lesson, server error", true, {500, R"({"result":500})"}},
        {"lesson, refused", true, {200, refused.dump()}},
    };
    // These replies stay in place for all rows; only the answer to the favourite request changes
    // inside the loop.
    scriptProgramme(service, Json{{"programCollectStatus", true}});
    service.ok("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", "KN1"}, {"itemId", "it1"}, {"knowledgeCollectStatus", true}});
    service.ok("/mkt/queryVideoDetail/v1", Json{{"resItem", {{"id", "v1"}}}});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        VideoDetailNotifier rowStore;
        // The two proxy types are siblings, so the conditional operator needs one side cast to the
        // common base.
        VideoViewProxy *proxy = row.lesson ? static_cast<VideoViewProxy *>(new EducationViewProxy(&rowStore))
                                           : new NormalViewProxy(&rowStore);
        const QFuture<VideoInfoPtr> loaded = proxy->loadVideoInfo(QString::fromLatin1(row.lesson ? "KN1" : "v1"));
        ASSERT_TRUE(waitFor([&] { return loaded.isFinished() && rowStore.videoInfo()->id.has_value(); }));
        rowStore.setIsCollected(true);
        // The flag lives in the lesson record for one proxy and in the programme record for the
        // other. The record is fetched anew on each call, so the lambda sees changes made by the
        // toggle.
        auto collected = [&] {
            return row.lesson ? qobject_cast<EducationViewProxy *>(proxy)->eduInfo()->knowledgeCollectStatus == true
                              : qobject_cast<NormalViewProxy *>(proxy)->currentInfo()->programCollectStatus == true;
        };

        service.server.setReply("/urm/collectOption", row.reply);
        QFuture<bool> toggled = proxy->toggleCollection();
        ASSERT_TRUE(waitFor([&] { return toggled.isFinished(); }));
        // Failure is reported as a finished future holding false, and neither the record nor the
        // store has changed by then.
        EXPECT_FALSE(toggled.result());
        EXPECT_TRUE(collected());
        EXPECT_TRUE(rowStore.isCollected());

        // The same tap once the service takes it.
        service.ok("/urm/collectOption", nullptr);
        // This works as a removal only because the failed attempt left the state at true; a flag
        // flipped too early would make the second tap add the favourite again.
        toggled = proxy->toggleCollection();
        ASSERT_TRUE(waitFor([&] { return toggled.isFinished(); }));
        EXPECT_TRUE(toggled.result());
        EXPECT_FALSE(collected());
        EXPECT_FALSE(rowStore.isCollected());
    }
}

TEST_F(VideoDataLayerTest, OpenVipCardFollowsTheSession)
{
    auto *proxy = new NormalViewProxy(&store);
    auto card = proxy->openVipItem();
    // An empty token means signed out, and a signed-out user is offered the card as well. Nothing
    // has been loaded, so the card is the only item in the list.
    signInAs(QString(), false);
    proxy->userStateChange();
    ASSERT_EQ(store.rightItems().size(), 1);
    proxy->userStateChange(); // already there
    EXPECT_EQ(store.rightItems().size(), 1);
    signInAs(QStringLiteral("tok"), true);
    proxy->userStateChange();
    EXPECT_TRUE(store.rightItems().isEmpty());
}

TEST_F(VideoDataLayerTest, LessonIdPicksTheDetailKey)
{
    // Only an id that starts with KN is sent as knowledgeId. "kx1" has a different second letter
    // and "123kn" has the letters at its end, so both go out as resId.
    EXPECT_EQ(EducationRepository::detailParams("KN123"), Json({{"knowledgeId", "KN123"}}));
    EXPECT_EQ(EducationRepository::detailParams("kx1"), Json({{"resId", "kx1"}}));
    EXPECT_EQ(EducationRepository::detailParams("123kn"), Json({{"resId", "123kn"}}));
}

TEST_F(VideoDataLayerTest, LessonLoadChainAndMissingVideo)
{
    // The lesson's itemId "it1" selects the video detail and its bundleId "c1" the episode list.
    service.ok("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", "KN1"}, {"itemId", "it1"}, {"bundleId", "c1"},
                                                  {"alyId", "la1"}, {"knowledgeName", "课"}});
    service.ok("/mkt/queryVideoDetail/v1", Json{{"resItem", {{"id", "lv1"}, {"alyId", "la1"}}}});
    service.ok("/common/queryKnowledgeResItems", Json{{"resItems", {episode("lv1", "la1")}}});
    service.ok("/common/queryKnowledgeRecommend", Json::array({Json{{"itemId", "r1"}, {"type", 0}}}));
    service.raw("/aly/getPlayAddressList", Json{{"body", {{"playInfo", {clarity("HD", "http://s/hd")}}}}});
    service.ok("/common/copyright/location", Json{{"userRegionID", 3}});
    service.ok("/common/copyright/video", nullptr);
    // The path holds the id of the video, "lv1", not that of the lesson, so a playable store shows
    // that the video detail was read first.
    service.raw("/layout/api/v1/video/lv1/play", Json{{"playUrl", "http://s/lesson"}});

    auto *proxy = new EducationViewProxy(&store);
    proxy->loadVideoInfo(QStringLiteral("KN1"));
    ASSERT_TRUE(waitFor([&] { return store.playInfo().canPlay() && store.rightItems().size() == 3 && !store.clarityItems().isEmpty()
                                      && !store.selectedWorks().isEmpty(); }));
    EXPECT_EQ(store.videoInfo()->id, QStringLiteral("lv1"));
    EXPECT_EQ(service.bodies("/mer/getKnowledgeDetails/v1").at(0), Json({{"knowledgeId", "KN1"}}));
    EXPECT_EQ(service.bodies("/mkt/queryVideoDetail/v1").at(0), Json({{"resId", "it1"}, {"clientType", 0}}));
    EXPECT_EQ(service.bodies("/common/queryKnowledgeResItems").at(0),
              Json({{"bundleId", "c1"}, {"pageNum", "0"}, {"pageSize", "0"}, {"isDownSort", false}}));
    EXPECT_EQ(store.clarityItems().at(0).name, QStringLiteral("超清"));

    // No "resItem": the lesson is kept, no video, the lists still load.
    VideoDetailNotifier other;
    service.ok("/mkt/queryVideoDetail/v1", Json::object());
    // A second store is needed, because values left in the first one would satisfy the wait and
    // hide the missing video.
    auto *second = new EducationViewProxy(&other);
    second->loadVideoInfo(QStringLiteral("KN1"));
    ASSERT_TRUE(waitFor([&] { return !other.selectedWorks().isEmpty() && !other.rightItems().isEmpty(); }));
    EXPECT_TRUE(second->eduInfo() != nullptr);
    EXPECT_FALSE(other.videoInfo()->id.has_value());
    EXPECT_FALSE(other.playInfo().canPlay());
}

TEST_F(VideoDataLayerTest, PaidLessonNeedsPaymentUntilBought)
{
    struct Row
    {
        Json lesson;
        bool needToPay;
        double price;
    };
    // Payment is due only when needPay is 1 and the lesson is neither free nor already bought. The
    // price comes from salesPrice and is 0 when there is none.
    const Row rows[] = {
        {Json{{"needPay", 1}, {"merGoodsOfKnowledge", {{"salesPrice", 9.9}}}}, true, 9.9},
        {Json{{"needPay", 1}, {"freeScope", "FREE"}}, false, 0.0},
        {Json{{"needPay", 1}, {"alreadyBuy", true}}, false, 0.0},
        {Json{{"needPay", 0}, {"merGoodsOfKnowledge", Json::object()}}, false, 0.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.lesson.dump());
        Json lesson = row.lesson;
        lesson["knowledgeId"] = "KN7";
        service.ok("/mer/getKnowledgeDetails/v1", lesson);
        // Without a video the load still finishes, which is enough for the payment state to be
        // read.
        service.ok("/mkt/queryVideoDetail/v1", Json::object());
        VideoDetailNotifier rowStore;
        auto *proxy = new EducationViewProxy(&rowStore);
        auto done = proxy->loadVideoInfo(QStringLiteral("KN7"));
        ASSERT_TRUE(waitFor([&] { return done.isFinished(); }));
        EXPECT_EQ(proxy->needToPay(), row.needToPay);
        EXPECT_EQ(proxy->paymentInfo()->price, row.price);
    }

    // Buying: a refused order changes nothing, an accepted one owns the lesson.
    service.ok("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", "KN7"}, {"needPay", 1}});
    // This lesson has needPay set and no sign of a purchase, so it starts out payable.
    auto *proxy = new EducationViewProxy(&store);
    auto done = proxy->loadVideoInfo(QStringLiteral("KN7"));
    ASSERT_TRUE(waitFor([&] { return done.isFinished(); }));
    service.fail("/mer/createOrder", "ORD00001");
    auto refused = proxy->buyEducationVideo(QStringLiteral("KN7"), QStringLiteral("linux"), QStringLiteral("246810"));
    ASSERT_TRUE(waitFor([&] { return refused.isFinished(); }));
    EXPECT_FALSE(refused.result());
    EXPECT_TRUE(proxy->needToPay());

    // The scripted lesson detail still says nothing about a purchase, so needToPay can turn false
    // only through the accepted order.
    service.ok("/mer/createOrder", Json{{"orderId", "o1"}});
    auto bought = proxy->buyEducationVideo(QStringLiteral("KN7"), QStringLiteral("linux"), QStringLiteral("246810"));
    ASSERT_TRUE(waitFor([&] { return bought.isFinished(); }));
    EXPECT_TRUE(bought.result());
    EXPECT_FALSE(proxy->needToPay());
    // The "linux" argument does not appear in the order, which names ANDROID as payType. The
    // refused order was recorded too, so the accepted one is the last body.
    EXPECT_EQ(service.bodies("/mer/createOrder").back(),
              Json({{"orderType", "COURSE"}, {"payFrom", "0"}, {"payType", "ANDROID"}, {"smsCode", "246810"},
                    {"orderGoods", {{{"goodsId", "KN7"}, {"goodsNum", "1"}}}}}));

    // A programme proxy never sells.
    NormalViewProxy programme(&store);
    // The result is read without waiting, so the future has to be finished on return; otherwise
    // QFuture::result would block the thread that runs the events.
    auto none = programme.buyEducationVideo(QStringLiteral("KN7"), QStringLiteral("linux"), QStringLiteral("246810"));
    EXPECT_FALSE(none.result());
}

TEST_F(VideoDataLayerTest, LateAnswerForAGoneStoreIsDropped)
{
    scriptProgramme(service);
    // Replaces the scripted detail with one held back for 300 ms, so that the store is gone before
    // the answer arrives.
    service.ok("/common/queryResItemDetail/v2", Json{{"id", "v1"}, {"alyId", "a1"}}, 300);
    auto gone = std::make_unique<VideoDetailNotifier>();
    auto done = (new NormalViewProxy(gone.get()))->loadVideoInfo(QStringLiteral("v1"));
    gone.reset();
    runEventsFor(500);
    // A cancelled future and one without a result are both accepted. No list request afterwards
    // shows that the load stopped at the detail step.
    EXPECT_TRUE(done.isCanceled() || done.resultCount() == 0);
    EXPECT_EQ(service.count("/common/queryResItems"), 0u);
}

TEST(VideoInfoUtils, Formatting)
{
    // Counts up to and including 10000 are printed as they are. Larger ones are divided by 10000
    // and shown with two decimals, so 12345 gives 1.2345 and then 1.23.
    EXPECT_EQ(VideoViewProxy::formatPlayNum(10000), "10000");
    EXPECT_EQ(VideoViewProxy::formatPlayNum(10001), "1.00万");
    EXPECT_EQ(VideoViewProxy::formatPlayNum(12345), "1.23万");
    EXPECT_EQ(VideoViewProxy::formatPlayNum(0), "0");

    // Absent or non-numeric text gives an empty string, and fractions of a second are dropped.
    // 3725 is 1 * 3600 + 2 * 60 + 5, hence 01:02:05.
    EXPECT_EQ(VideoInfoUtils::secondsToFormat(std::optional<QString>()), "");
    EXPECT_EQ(VideoInfoUtils::secondsToFormat(QStringLiteral("3725")), "01:02:05");
    EXPECT_EQ(VideoInfoUtils::secondsToFormat(QStringLiteral("59.9")), "00:00:59");
    EXPECT_EQ(VideoInfoUtils::secondsToFormat(QStringLiteral("abc")), "");
    // getFormatTime takes milliseconds, unlike secondsToFormat, so the same time is passed as
    // 3725000.
    EXPECT_EQ(VideoInfoUtils::getFormatTime(3725000), "01:02:05");
    EXPECT_EQ(VideoInfoUtils::getFormatTime(0), "00:00:00");
    EXPECT_EQ(VideoInfoUtils::getFormatTime(36000000), "10:00:00");
    EXPECT_EQ(VideoInfoUtils::_timeSupplement(9), "09");
    EXPECT_EQ(VideoInfoUtils::_timeSupplement(10), "10");

    // An unknown type has no label but still gets a background, a single colour instead of the
    // pair used for SELFVIDEO.
    EXPECT_EQ(VideoInfoUtils::getLabel("FIRSTVIDEO"), "VIP抢先看");
    EXPECT_EQ(VideoInfoUtils::getLabel("OTHER"), "");
    EXPECT_EQ(VideoInfoUtils::getLabelBgColor("SELFVIDEO"), (QStringList{"#FF920F", "#FE4D2D"}));
    EXPECT_EQ(VideoInfoUtils::getLabelBgColor("OTHER"), (QStringList{"#E4B659"}));
    EXPECT_TRUE(VideoInfoUtils::isPayVideo("PAYVIDEO"));
    EXPECT_FALSE(VideoInfoUtils::isVipVideo("PAYVIDEO"));
}

TEST(VideoRecords, ReadingAndWriting)
{
    const auto info = VideoInfo::fromJson(Json{{"id", "v1"}, {"playNumber", 3}, {"vipVideoFreeTime", 300}});
    ASSERT_TRUE(info.ok());
    // playNumber is read but left out when writing, while programIntro is written even though the
    // input did not have it.
    EXPECT_FALSE(info->toJson().contains("playNumber"));
    EXPECT_TRUE(info->toJson().contains("programIntro"));
    EXPECT_EQ(info->getItemType(), 1);
    // Reading is strict about types: a number given as text and a flag given as 1 each reject the
    // whole record.
    EXPECT_FALSE(VideoInfo::fromJson(Json{{"vipVideoFreeTime", "300"}}).ok());
    EXPECT_FALSE(VideoInfo::fromJson(Json{{"programCollectStatus", 1}}).ok());
    // A clarity entry needs its other keys too, whereas a recommendation can be read from its type
    // alone.
    EXPECT_FALSE(QuroVideoClarity::fromJson(Json{{"definition", "SD"}}).ok());
    EXPECT_TRUE(ItemRecommend::fromJson(Json{{"type", 0}}).ok());
    EXPECT_EQ(ItemRecommend().getItemType(), 0);
}
