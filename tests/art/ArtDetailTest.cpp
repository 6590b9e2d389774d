/*
 * Tests the detail and introduction view models against a scripted HTTP server: a test sets a
 * reply, calls excuteInit, waits for loaded() and then checks the request body or the resulting
 * state. Two plain tests need no server and cover number formatting and the JSON round trip. The
 * location manager is a shared instance, so a test that changes it has to put it back.
 */
#include "ArtTestSupport.h"

#include "art/ArtText.h"
#include "art/QUROArtTrainingDetailViewModel.h"
#include "art/QUROArtTrainingIntroduceViewModel.h"
#include "art/QuroArtTrainingDetailModel.h"

using namespace artfixtures;

TEST(ArtText, NumbersAlwaysShowAFraction)
{
    const std::pair<double, const char *> decimals[] = {{99, "99.0"}, {99.5, "99.5"}, {1280.5, "1280.5"},
                                                        {5, "5.0"}, {4.5, "4.5"}, {0.1, "0.1"}};
    for (const auto &[value, text] : decimals)
        EXPECT_EQ(arttext::decimal(value), QString::fromUtf8(text)) << value;
    // A score of 0 stands for "not rated" and becomes a text instead of "0.0".
    EXPECT_EQ(arttext::score(0), "暂无评分");
    EXPECT_EQ(arttext::score(5), "5.0");
}

TEST(ArtRecords, DetailReadsBackWithTheSameKeys)
{
    const Json json = detailFixture();
    const auto parsed = QuroArtTrainingDetailModel::fromJson(json);
    ASSERT_TRUE(parsed) << parsed.error().toString().toStdString();
    // The organisation with a text for coordinates still reads.
    EXPECT_FALSE(parsed.value()->otherOrgList.at(1)->addrLat.has_value());
    // Text coordinates read as absent and are written back as null. The other keys must return
    // unchanged, so the expectation differs from the input in these two places only.
    Json expected = json;
    expected["otherOrgList"][1]["addrLat"] = nullptr;
    expected["otherOrgList"][1]["addrLng"] = nullptr;
    EXPECT_EQ(parsed.value()->toJson(), expected);
}

TEST_F(ArtTest, DetailAsksWithTheLocationOrItsFallback)
{
    server.setReply(kDetailPath, {200, successReply(detailFixture())});
    struct Row
    {
        const char *name;
        QVariantMap arguments;
        bool location;
        Json expected;
    };
    // The id goes out as text whether it came as the number 12 or as "12", and a missing id
    // becomes "0". Without a location the model sends its own fallback coordinates.
    const Row rows[] = {
        {"with location", {{"id", 12}}, true, {{"orgId", "12"}, {"addrLat", "28.239451"}, {"addrLng", "113.044553"}}},
        {"without location", {{"id", "12"}}, false,
         {{"orgId", "12"}, {"addrLat", "28.242498083061367"}, {"addrLng", "113.05691116839598"}}},
        {"no arguments", {}, true, {{"orgId", "0"}, {"addrLat", "28.239451"}, {"addrLng", "113.044553"}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.location)
            QUROLocationManager::shareInstance()->excuteUpdateData({});
        QUROArtTrainingDetailViewModel vm;
        vm.excuteInit(row.arguments);
        ASSERT_TRUE(waitFor([&] { return vm.loaded(); }));
        EXPECT_EQ(sent(kDetailPath).back(), row.expected);
        // The second row empties the shared location, and the third expects 28.239451 again.
        setLocation("430100", "长沙市", "28.239451", "113.044553");
    }
}

TEST_F(ArtTest, DetailShowsCoursesScoresAndJumps)
{
    server.setReply(kDetailPath, {200, successReply(detailFixture())});
    QUROArtTrainingDetailViewModel vm;
    EXPECT_FALSE(vm.loaded());
    vm.excuteInit({{"id", "12"}, {"from", "grid"}});
    ASSERT_TRUE(waitFor([&] { return vm.loaded(); }));
    EXPECT_EQ(vm.orgName(), "小画家美术工作室");
    EXPECT_EQ(vm.categoryTag(), "儿童画");

    const auto &courses = vm.courses()->records();
    ASSERT_EQ(courses.size(), 2);
    EXPECT_EQ(courses[0].price, "99.0");
    EXPECT_TRUE(courses[0].recommend);
    EXPECT_EQ(courses[1].price, "1280.5");
    EXPECT_FALSE(courses[1].recommend);
    const auto &others = vm.otherOrgs()->records();
    ASSERT_EQ(others.size(), 3);
    EXPECT_EQ(others[0].score, "5.0");
    EXPECT_EQ(others[1].score, "暂无评分");
    EXPECT_EQ(others[2].score, "4.5");

    vm.openIntroduce();
    vm.openOtherOrg(0);
    vm.openOtherOrg(1);
    ASSERT_EQ(pushed.size(), 3);
    // The introduction gets this page's very arguments.
    EXPECT_EQ(pushed[0].route, "QUROArtTrainingIntroducePage");
    // The arguments are passed on untouched: the id stays the text "12" and the extra "from" key
    // survives.
    EXPECT_EQ(pushed[0].arguments, (QVariantMap{{"id", "12"}, {"from", "grid"}}));
    EXPECT_EQ(pushed[1].route, "QUROArtTrainingDetailPage");
    EXPECT_EQ(pushed[1].arguments, (QVariantMap{{"id", 13}, {"lat", 28.2}, {"lng", 112.9}}));
    // This organisation's coordinates did not parse, so lat and lng are left out rather than sent
    // as zero.
    EXPECT_EQ(pushed[2].arguments, (QVariantMap{{"id", 14}}));
}

TEST_F(ArtTest, EmptyCourseListShowsNoCourses)
{
    Json detail = detailFixture();
    // A missing course list counts as empty and the page still loads, unlike a missing orgName in
    // the next test.
    detail.erase("courseList");
    server.setReply(kDetailPath, {200, successReply(detail)});
    QUROArtTrainingDetailViewModel vm;
    vm.excuteInit({{"id", "12"}});
    ASSERT_TRUE(waitFor([&] { return vm.loaded(); }));
    EXPECT_EQ(vm.courses()->count(), 0);
}

TEST_F(ArtTest, BadDetailRepliesLeaveThePageLoading)
{
    Json missing = detailFixture();
    missing.erase("orgName");
    for (const auto &reply : {ScriptedHttpServer::Reply{500, "{}"}, ScriptedHttpServer::Reply{200, successReply(missing)},
                              ScriptedHttpServer::Reply{200, "not json"}}) {
        server.setReply(kDetailPath, reply);
        // Requests pile up over the rows, so the arrival of this row's request is measured against
        // the earlier count.
        const size_t before = sent(kDetailPath).size();
        QUROArtTrainingDetailViewModel vm;
        vm.excuteInit({{"id", "12"}});
        WAIT_EQ(sent(kDetailPath).size(), before + 1);
        // loaded() is false before the reply as well, so the check means something only once the
        // reply has had time to arrive.
        runEventsFor(100);
        EXPECT_FALSE(vm.loaded());
    }
}

TEST_F(ArtTest, IntroductionSendsTheIdAsGiven)
{
    server.setReply(kIntroPath, {200, successReply(introFixture())});
    // Here the id keeps its type: text stays text and a number stays a number, while a missing id
    // is sent as the text "0". The detail request differs by turning numbers into text.
    const std::pair<QVariantMap, Json> rows[] = {
        {{{"id", "12"}}, "12"}, {{{"id", 12}}, 12}, {{{"id", 12.0}}, 12}, {{}, "0"}};
    for (const auto &[arguments, orgId] : rows) {
        QUROArtTrainingIntroduceViewModel vm;
        vm.excuteInit(arguments);
        ASSERT_TRUE(waitFor([&] { return vm.loaded(); }));
        EXPECT_EQ(sent(kIntroPath).back(), (Json{{"orgId", orgId}}));
        EXPECT_EQ(vm.pictures().size(), 2);
    }
    Json noPictures = introFixture();
    noPictures.erase("environmentPicsList");
    server.setReply(kIntroPath, {200, successReply(noPictures)});
    QUROArtTrainingIntroduceViewModel vm;
    vm.excuteInit({{"id", "12"}});
    // There is no event to wait for when loading must not finish, hence the fixed time.
    runEventsFor(300);
    EXPECT_FALSE(vm.loaded());
}
