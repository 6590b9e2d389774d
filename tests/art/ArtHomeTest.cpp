/*
 * Tests the art home view model, which loads in a chain: the banner, then the categories, then the
 * recommended organisations. A finished chain leaves five sections in items(), and the tests wait
 * for that state before they check requests, sections or pushed routes. Section pointers serve as
 * identities: an unchanged pointer means the section was kept, a new one that it was rebuilt. The
 * scripted server records requests across a whole test, so loops compare against counts taken
 * beforehand.
 */
#include "ArtTestSupport.h"

#include "art/QUROArtTrainingTitleWidgetViewModel.h"
#include "art/QUROArtTrainingViewModel.h"
#include "art/QUROSectionArtProgrammeViewModel.h"
#include "uisection/QUROGlobalSectionActivityAreaViewModel.h"
#include "uisection/QUROGlobalSectionBannerViewModel.h"

using namespace artfixtures;

namespace {
// Returns null both when the index is past the end and when the section has another type, so a
// wait can call it while the chain is still running. The index must not be negative.
template <class T>
T *section(const QUROArtTrainingViewModel &vm, int index)
{
    return index < vm.items().size() ? qobject_cast<T *>(vm.items().at(index)) : nullptr;
}

// Keeps the display order, so comparing the result checks the order as well as the contents.
QStringList orgIds(const QUROSectionArtProgrammeViewModel *grid)
{
    QStringList ids;
    for (const auto &item : grid->organisations())
        ids << item.itemId;
    return ids;
}

// The whole chain has run: banner, two category sections, tabs, grid.
bool chainDone(const QUROArtTrainingViewModel &vm)
{
    return vm.items().size() == 5 && section<QUROSectionArtProgrammeViewModel>(vm, 4);
}
} // namespace

TEST_F(ArtTest, LoadChainRunsInOrderAndSplitsTheCategories)
{
    struct Row
    {
        int categories;
        // The first five categories become icons and the rest are listed: 7 gives 5 and 2, while 3
        // gives 3 and 0.
        int icons;
        int listed;
    };
    // Fewer than five still build both sections, the tabs and the grid.
    for (const Row row : {Row{7, 5, 2}, Row{5, 5, 0}, Row{3, 3, 0}}) {
        SCOPED_TRACE(row.categories);
        server.setReply(kCategoriesPath, {200, successReply(categories(row.categories))});
        // Marks where this row's requests begin, as those of earlier rows stay in the log.
        const size_t before = server.requests().size();
        QUROArtTrainingViewModel vm;
        vm.excuteInit();
        ASSERT_TRUE(waitFor([&] { return chainDone(vm); }));

        const auto all = paths();
        // Comparing the whole tail also catches a repeated or additional request, not only a wrong
        // order.
        EXPECT_EQ(std::vector<std::string>(all.begin() + long(before), all.end()),
                  (std::vector<std::string>{kBannerPath, kCategoriesPath, kRecommendPath}));
        EXPECT_EQ(sent(kBannerPath).back(), (Json{{"artAreaDistrict", "430100"}}));
        // Types matter in this comparison: pageSize is the text "60", while order and pageNum are
        // numbers.
        EXPECT_EQ(sent(kRecommendPath).back(), (Json{{"artAreaDistrict", "430100"}, {"pageSize", "60"}, {"order", 1},
                                                     {"lat", "28.239451"}, {"lng", "113.044553"}, {"pageNum", 1}}));

        ASSERT_TRUE(section<QUROGlobalSectionBannerViewModel>(vm, 0));
        auto *icons = section<QUROGlobalSectionActivityAreaViewModel>(vm, 1);
        auto *list = section<QUROGlobalSectionActivityAreaViewModel>(vm, 2);
        ASSERT_TRUE(icons && list);
        EXPECT_TRUE(icons->isGridLayout());
        EXPECT_FALSE(list->isGridLayout());
        EXPECT_EQ(icons->itemCount(), row.icons);
        EXPECT_EQ(list->itemCount(), row.listed);
        EXPECT_EQ(icons->itemAt(0)->jumpUrl, "kQUROArtTrainingSearchPage");
        EXPECT_EQ(icons->itemAt(0)->detailId, "1");
        ASSERT_TRUE(section<QUROArtTrainingTitleWidgetViewModel>(vm, 3));
        EXPECT_EQ(orgIds(section<QUROSectionArtProgrammeViewModel>(vm, 4)), QStringList({"1", "2", "3"}));
    }
}

TEST_F(ArtTest, SortTabReplacesOnlyTheGrid)
{
    QUROArtTrainingViewModel vm;
    vm.excuteInit();
    ASSERT_TRUE(waitFor([&] { return chainDone(vm); }));
    const QList<QUROGlobalSectionViewModelBase *> before = vm.items();
    // Set before the click, which triggers the request. The ids differ from the first grid's 1, 2,
    // 3 so the new grid can be told apart.
    server.setReply(kRecommendPath, {200, successReply(orgPage({3, 1}))});

    auto *tabs = section<QUROArtTrainingTitleWidgetViewModel>(vm, 3);
    tabs->clickTitleItem(1);
    EXPECT_FALSE(tabs->tabs().at(0).selected);
    EXPECT_TRUE(tabs->tabs().at(1).selected);
    // chainDone() already holds for the old grid, so the wait also needs a new pointer at index 4.
    ASSERT_TRUE(waitFor([&] { return chainDone(vm) && vm.items().at(4) != before.at(4); }));

    // Tab positions count from 0 and orders from 1, so tab 1 asks for order 2.
    EXPECT_EQ(sent(kRecommendPath).back()["order"], 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(vm.items().at(i), before.at(i)) << i;
    EXPECT_EQ(orgIds(section<QUROSectionArtProgrammeViewModel>(vm, 4)), QStringList({"3", "1"}));
}

TEST_F(ArtTest, CityChangeReloadsEverySectionForTheNewCity)
{
    QUROArtTrainingViewModel vm;
    vm.excuteInit();
    ASSERT_TRUE(waitFor([&] { return chainDone(vm); }));
    auto *oldBanner = vm.items().at(0);
    // Leaves the first tab, so that the return to order 1 after the reload can be seen.
    section<QUROArtTrainingTitleWidgetViewModel>(vm, 3)->clickTitleItem(2);
    // With the first load and this tab's request both counted, the reload is exactly the third
    // request.
    WAIT_EQ(sent(kRecommendPath).size(), 2u);

    setLocation("430200", "株洲市", "27.83", "113.13");
    EXPECT_EQ(vm.cityCode(), "430200");
    ASSERT_TRUE(waitFor([&] { return chainDone(vm) && sent(kRecommendPath).size() == 3; }));
    EXPECT_EQ(sent(kBannerPath).back()["artAreaDistrict"], "430200");
    EXPECT_EQ(sent(kRecommendPath).back()["artAreaDistrict"], "430200");
    // A full reload starts again from "推荐".
    EXPECT_EQ(sent(kRecommendPath).back()["order"], 1);
    EXPECT_NE(vm.items().at(0), oldBanner);
    EXPECT_TRUE(section<QUROArtTrainingTitleWidgetViewModel>(vm, 3)->tabs().at(0).selected);
}

TEST_F(ArtTest, RepliesOfAnEarlierLoadAreDropped)
{
    // The delay keeps the first load waiting for its banner while the second one starts.
    server.setReply(kBannerPath, {200, successReply(banner()), std::chrono::milliseconds(300)});
    QUROArtTrainingViewModel vm;
    vm.excuteInit();
    vm.excuteInit({{"cityCode", "430200"}});
    ASSERT_TRUE(waitFor([&] { return chainDone(vm); }));
    // Outlasts the 300 ms delay, so a late reply that was not dropped would show up as more
    // sections or a second recommend request.
    runEventsFor(400);
    EXPECT_EQ(vm.items().size(), 5);
    EXPECT_EQ(sent(kRecommendPath).size(), 1u);
}

TEST_F(ArtTest, FailedStepEndsTheChainAndKeepsWhatIsShown)
{
    struct Row
    {
        const char *name;
        ScriptedHttpServer::Reply reply;
    };
    // The failures sit at different depths: the HTTP status, a refusal inside a 200 reply, an
    // object where a list is expected, and a text where the id should be a number.
    const Row rows[] = {
        {"server error", {500, "{}"}},
        {"service refusal", {200, Json{{"msgCd", "ART00500"}, {"msgInfo", "失败"}, {"body", nullptr}}.dump()}},
        {"not a list", {200, successReply(Json{{"id", 1}})}},
        {"wrong type", {200, successReply(Json::array({Json{{"id", "one"}}}))}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        server.setReply(kCategoriesPath, row.reply);
        const size_t categoryRequests = sent(kCategoriesPath).size();
        const size_t recommendRequests = sent(kRecommendPath).size();
        QUROArtTrainingViewModel vm;
        vm.excuteInit();
        WAIT_EQ(sent(kCategoriesPath).size(), categoryRequests + 1);
        // Gives a chain that wrongly went on the time to send its next request.
        runEventsFor(200);
        ASSERT_EQ(vm.items().size(), 1);
        EXPECT_TRUE(section<QUROGlobalSectionBannerViewModel>(vm, 0));
        EXPECT_EQ(sent(kRecommendPath).size(), recommendRequests);
    }
}

TEST_F(ArtTest, OrganisationAndCategoryTapsOpenTheirPages)
{
    QUROArtTrainingViewModel vm;
    vm.excuteInit();
    ASSERT_TRUE(waitFor([&] { return chainDone(vm); }));
    section<QUROSectionArtProgrammeViewModel>(vm, 4)->openOrganisation(1);
    section<QUROGlobalSectionActivityAreaViewModel>(vm, 2)->iconClicked(0);
    ASSERT_EQ(pushed.size(), 2);
    EXPECT_EQ(pushed[0].route, "QUROArtTrainingDetailPage");
    // Position 1 in the grid is the second organisation, whose id is 2.
    EXPECT_EQ(pushed[0].arguments, (QVariantMap{{"id", "2"}}));
    EXPECT_EQ(pushed[1].route, "kQUROArtTrainingSearchPage");
    // The first five categories are icons, so entry 0 of the list section is category 6.
    EXPECT_EQ(pushed[1].arguments, (QVariantMap{{"categoryFirst", "6"}}));
}
