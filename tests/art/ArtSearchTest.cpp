/*
 * Drives the art search page model and its filter panel against a scripted server and checks the
 * query that goes out for an action. The usual path is that start() sends a first search, then a
 * panel click or submitted text changes the filters and sends another. The count of requests
 * received shows whether a search happened, and the last request shows which filters it carried.
 * Replies come in through the event loop, so the tests wait for a count or a list size before they
 * read the result.
 */
#include "ArtTestSupport.h"

#include "art/QUROArtCategoryWidgetViewModel.h"
#include "art/QUROArtTrainingSearchViewModel.h"
#include "art/QUROSectionArtProgrammeViewModel.h"

using namespace artfixtures;

namespace {
// These values must match the location that ArtTest::SetUp() stores, or the expected queries below
// fail. The city and coordinates are text while pageSize and pageNum are numbers, and the
// comparison tells "1" from 1.
const Json kPlace = {{"cityId", "430100"}, {"pageSize", 20}, {"lat", "28.239451"}, {"lng", "113.044553"}, {"pageNum", 1}};

Json place(const Json &extra)
{
    // Works on a copy, so kPlace stays as it is. update() replaces a key that exists and appends a
    // new one: place({{"order", "2"}}) gives the five base parameters followed by order.
    Json params = kPlace;
    params.update(extra);
    return params;
}

OrgSearchArguments chips(OptionalChip all, OptionalChip location = {}, OptionalChip sort = {},
                         std::optional<QString> categoryFirst = {})
{
    // A slot that is not passed stays empty, which lets a row test one filter alone. The opening
    // category is separate from the chip's own first level, so a row can set both and show which
    // one wins.
    OrgSearchArguments arguments;
    arguments.allCategoryItem = std::move(all);
    arguments.locationItem = std::move(location);
    arguments.sortItem = std::move(sort);
    arguments.categoryFirst = std::move(categoryFirst);
    return arguments;
}

ArtChip chip(const QString &value, std::optional<QString> value2 = {}, std::optional<QString> value3 = {})
{
    // For a category chip the three values are the first, second and third level. Distance and
    // sort chips use the first value alone, as in chip("3000").
    ArtChip c = ArtChip::make(QStringLiteral("c"), value);
    c.value2 = std::move(value2);
    c.value3 = std::move(value3);
    return c;
}
} // namespace

TEST_F(ArtTest, OpeningFormsSendTheirSearch)
{
    struct Row
    {
        const char *name;
        QVariantMap arguments;
        Json expected;
    };
    const Row rows[] = {
        {"search box", {}, kPlace},
        {"category", {{"categoryFirst", "3"}}, place({{"categoryFirst", "3"}})},
        {"text", {{"searchText", "美术"}}, place({{"searchText", "美术"}})},
        {"both", {{"searchText", "琴"}, {"categoryFirst", "3"}}, place({{"categoryFirst", "3"}, {"searchText", "琴"}})},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The server keeps its requests from earlier rows, so each row counts from here instead of
        // from zero.
        const size_t before = sent(kSearchPath).size();
        QUROArtTrainingSearchViewModel vm;
        vm.start(row.arguments);
        WAIT_EQ(sent(kSearchPath).size(), before + 1);
        EXPECT_EQ(sent(kSearchPath).back(), row.expected);
        EXPECT_EQ(vm.shownView(), 0);
        // The grid gets one entry for the whole page of results. Waiting for it also lets the
        // reply arrive before vm is destroyed at the end of the row.
        ASSERT_TRUE(waitFor([&] { return vm.grid()->items().size() == 1; }));
    }
}

TEST_F(ArtTest, ChipsBecomeSearchFilters)
{
    struct Row
    {
        const char *name;
        OrgSearchArguments arguments;
        Json expected;
    };
    // A "0" level counts as no level, so that row expects the base place alone. In the last row
    // the opening category "5" replaces the chip's "1", while the chip's second level "101" is
    // still sent.
    const Row rows[] = {
        {"three levels", chips(chip("1", "101", "1011")),
         {{"categoryFirst", "1"}, {"categorySecond", "101"}, {"categoryThird", "1011"}}},
        {"zero and absent levels are left out", chips(chip("0", "0")), Json::object()},
        {"first level only", chips(chip("7")), {{"categoryFirst", "7"}}},
        {"distance and sort", chips({}, chip("3000"), chip("2")),
         {{"maxDistance", "3000"}, {"order", "2"}}},
        {"opening category replaces the chip's",
         chips(chip("1", "101"), {}, {}, QStringLiteral("5")),
         {{"categoryFirst", "5"}, {"categorySecond", "101"}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The mapping is called directly, without a page model or a request, so nothing has to be
        // waited for.
        EXPECT_EQ(ArtClient::searchParameters(QUROArtTrainingSearchGridViewModel::queryFor(row.arguments)),
                  place(row.expected));
    }
}

TEST_F(ArtTest, FilterPanelKeepsEachKindsEntries)
{
    QUROArtTrainingSearchViewModel vm;
    vm.start({});
    auto *panel = vm.panel();
    // The first-level categories load in the background when the page opens.
    ASSERT_TRUE(waitFor([&] { return panel->shown().size() == 2; }));
    EXPECT_EQ(vm.shownView(), 0);

    vm.clickFliterItem(0);
    EXPECT_EQ(vm.shownView(), 1);
    EXPECT_EQ(panel->shown().size(), 2);
    vm.clickFliterItem(2);
    ASSERT_TRUE(waitFor([&] { return panel->shown().size() == 3; }));
    vm.clickFliterItem(1);
    ASSERT_TRUE(waitFor([&] { return panel->shown().size() == 3; })); // "附近" and two districts
    EXPECT_EQ(panel->shown().at(0).itemTitle, "附近");
    EXPECT_TRUE(panel->shown().at(0).selected);
    vm.clickFliterItem(2);
    vm.clickFliterItem(0);
    vm.clickFliterItem(1);
    // All three kinds have been opened twice by now. This pause gives a repeated request time to
    // reach the server, since the counts below could otherwise pass too early.
    runEventsFor(100);

    EXPECT_EQ(sent(kFirstPath).size(), 1u);
    EXPECT_EQ(sent(kOrdersPath).size(), 1u);
    EXPECT_EQ(sent(kAreasPath).size(), 1u);
    // This path spells its key cityid, unlike the cityId of the search.
    EXPECT_EQ(sent(kAreasPath).back(), (Json{{"cityid", "430100"}}));
    EXPECT_EQ(panel->kind(), 1);
    EXPECT_EQ(panel->shown().size(), 3);
}

TEST_F(ArtTest, CategoryChipsSearchWithTheChosenDistanceAndSort)
{
    QUROArtTrainingSearchViewModel vm;
    vm.start({});
    auto *panel = vm.panel();
    auto *rigth = panel->rigth();
    ASSERT_TRUE(waitFor([&] { return panel->shown().size() == 2; }));

    // A sort entry searches at once and leaves the right side empty.
    vm.clickFliterItem(2);
    ASSERT_TRUE(waitFor([&] { return panel->shown().size() == 3; }));
    // Entry 1 of the sort list carries the value "2". The opening search was the first request, so
    // this one is the second.
    panel->clickSelected(1);
    EXPECT_TRUE(rigth->groups().isEmpty());
    EXPECT_EQ(vm.shownView(), 0);
    WAIT_EQ(sent(kSearchPath).size(), 2u);
    EXPECT_EQ(sent(kSearchPath).back(), place({{"order", "2"}}));

    // "附近", then 3km.
    vm.clickFliterItem(1);
    ASSERT_TRUE(waitFor([&] { return panel->shown().size() == 3; }));
    panel->clickSelected(0);
    ASSERT_EQ(rigth->groups().size(), 1);
    EXPECT_EQ(rigth->groups().at(0)->sectionTitleText(), "附近");
    rigth->groups().at(0)->clickCategoryItem(1);
    WAIT_EQ(sent(kSearchPath).size(), 3u);
    EXPECT_EQ(sent(kSearchPath).back(), place({{"maxDistance", "3000"}, {"order", "2"}}));

    // A district shows nothing and does not search.
    panel->clickSelected(1);
    EXPECT_TRUE(rigth->groups().isEmpty());

    // A category chip keeps the distance and sort chosen before.
    vm.clickFliterItem(0);
    panel->clickSelected(0);
    ASSERT_TRUE(waitFor([&] { return rigth->groups().size() == 1; }));
    // The sub-category request sends the level as the number 1, while the search below sends it as
    // the text "1".
    EXPECT_EQ(sent(kSubPath).back(), (Json{{"categoryFirst", 1}}));
    auto *group = rigth->groups().at(0);
    EXPECT_EQ(group->sectionTitleText(), "儿童画");
    // Chip 1 is the second third-level entry, 1012. Its search carries the whole path 1, 101, 1012
    // together with the 3000 and "2" chosen earlier.
    group->clickCategoryItem(1);
    EXPECT_TRUE(group->chips().at(1).selected);
    WAIT_EQ(sent(kSearchPath).size(), 4u);
    EXPECT_EQ(sent(kSearchPath).back(), place({{"categoryFirst", "1"}, {"categorySecond", "101"},
                                               {"categoryThird", "1012"}, {"maxDistance", "3000"}, {"order", "2"}}));
    EXPECT_EQ(vm.shownView(), 0);
}

TEST_F(ArtTest, CategoryWithoutSubCategoriesSearchesAtOnce)
{
    // Replaces the fixture's reply before the page model exists. With no sub-categories there is
    // nothing to pick on the right, so the click itself searches with the first level alone.
    server.setReply(kSubPath, {200, successReply(Json::array())});
    QUROArtTrainingSearchViewModel vm;
    vm.start({});
    ASSERT_TRUE(waitFor([&] { return vm.panel()->shown().size() == 2; }));
    vm.clickFliterItem(0);
    vm.panel()->clickSelected(1);
    WAIT_EQ(sent(kSearchPath).size(), 2u);
    EXPECT_EQ(sent(kSearchPath).back(), place({{"categoryFirst", "7"}}));
    EXPECT_TRUE(vm.panel()->rigth()->groups().isEmpty());
    EXPECT_EQ(vm.shownView(), 0);
}

TEST_F(ArtTest, EmptyOrFailedSearchLeavesNoGrid)
{
    // The three replies are a valid page without entries, a server error, and a success whose list
    // has the wrong type. They must end alike, with an empty grid.
    for (const auto &reply : {ScriptedHttpServer::Reply{200, successReply(orgPage({}))},
                              ScriptedHttpServer::Reply{500, "{}"},
                              ScriptedHttpServer::Reply{200, successReply(Json{{"orgList", "none"}})}}) {
        QUROArtTrainingSearchViewModel vm;
        vm.start({});
        // The grid has to be filled first, otherwise the later check for an empty one would pass
        // without the new reply.
        ASSERT_TRUE(waitFor([&] { return vm.grid()->items().size() == 1; }));
        server.setReply(kSearchPath, reply);
        const size_t before = sent(kSearchPath).size();
        vm.submitText(QStringLiteral("无此机构"));
        WAIT_EQ(sent(kSearchPath).size(), before + 1);
        ASSERT_TRUE(waitFor([&] { return vm.grid()->items().isEmpty(); }));
        // Puts the good reply back so that the next round's opening search fills the grid again.
        server.setReply(kSearchPath, {200, successReply(orgPage({4, 5}))});
    }
}
