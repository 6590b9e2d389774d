/*
 * Runs the mall's view models against MallTestService and checks both what they expose and which
 * requests they send. Constructing a page's view model starts its loading, so the answers are
 * registered first and the test then waits for a load state. The home model turns categories into
 * tabs and pages, a category page loads banners, sub-categories and goods one after another, and
 * the recommendation page asks for its positions before the personal goods. A failed step is
 * expected to stop the ones after it.
 */
#include "MallTestService.h"
#include "support/WaitFor.h"

#include "mall/MallItemModel.h"
#include "mall/MallPageModel.h"
#include "mall/QUROMallBannerViewModel.h"
#include "mall/QUROMallHomeOtherViewModel.h"
#include "mall/QUROMallHomeRecommendViewModel.h"
#include "mall/QUROMallHomeViewModel.h"
#include "uisection/QUROGlobalSectionMallActivityAreaViewModel.h"

#include <gtest/gtest.h>

using namespace mallfixture;

namespace {

const std::string kCategories = "/mer/mall/getChantCategoryList";
const std::string kBanners = "/mer/v1/getChantCatePageSectionList";
const std::string kSmall = "/mer/mall/getSmallCategoryList";
const std::string kGoods = "/mer/mall/selectVipGoodsList";
const std::string kPositions = "/mkt/getRecObjectList";
const std::string kPersonal = "/mer/mall/getPersonRecommendGoodsList";

// A star marks the selected entry, so one comparison checks order and selection together.
QStringList titles(const MallItemModel *model)
{
    QStringList out;
    for (const auto &item : model->items())
        out.append(item.itemTitle + (item.selected ? "*" : ""));
    return out;
}

// Every recommendation position answers one entry named after it, except
// those listed as empty.
void answerPositions(MallTestService &service, const QStringList &empty = {})
{
    // The list is captured by value, since the server thread calls this after answerPositions has
    // returned.
    service.answer(kPositions, [empty](const Json &params) {
        const std::string position = params.value("recPosition", "");
        Json list = Json::array();
        // The first four characters of the position become the entry's id and picture name, so a
        // test can tell from a picture which position it came from.
        if (!empty.contains(QString::fromStdString(position)))
            list.push_back(recEntry(position, position.substr(0, 4)));
        return std::optional<Json>(Json{{"allAdvList", list}});
    });
}

Json goodsList(int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(product("p" + std::to_string(i), 20.5, 10.0));
    return Json{{"list", list}};
}

} // namespace

// Tab 1 is the welfare link and owns no page, so later tabs sit one above their page: tab 2 is
// page 1 and tab 7 is page 6. A negative tab gives -1 as well.
TEST(MallTabs, TabPositionsMapToPages)
{
    struct Row
    {
        int tab;
        int page;
    } rows[] = {{0, 0}, {1, -1}, {2, 1}, {3, 2}, {7, 6}, {-1, -1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.tab);
        EXPECT_EQ(QUROMallHomeViewModel::pageIndexForTab(row.tab), row.page);
    }
}

// Categories A, B, C read A, 福利专区, B, C; B selects page 1 and builds its
// category page once; the welfare tab only opens its web page; the current
// tab again does nothing.
TEST(MallHome, TabsSelectPagesAndTheWelfareTabOpensItsPage)
{
    MallTestService service;
    service.answer(kCategories, Json{{"chantCategoryList", {category("7", "A"), category("8", "B"), category("9", "C")}}});
    answerPositions(service);
    service.answer(kBanners, Json{{"merMallGoodsSectionList", Json::array()}});
    service.answer(kSmall, Json{{"chantCategoryList", Json::array()}});
    service.answer(kGoods, goodsList(2));

    QUROMallHomeViewModel vm;
    WAIT_EQ(vm.loadState()->status(), LoadState::Loaded);
    EXPECT_EQ(titles(vm.tabs()), QStringList({"A*", "福利专区", "B", "C"}));
    // Three categories give three pages but four tabs, since the welfare tab has no page. A
    // category page stays a placeholder until its tab is chosen.
    ASSERT_EQ(vm.pages()->rowCount(), 3);
    EXPECT_EQ(vm.pages()->pages()[0].kind, MallPageModel::Kind::Recommend);
    EXPECT_EQ(vm.pages()->pages()[1].kind, MallPageModel::Kind::Placeholder);

    vm.clickTab(1);
    EXPECT_EQ(vm.currentIndex(), 0);
    EXPECT_EQ(titles(vm.tabs()), QStringList({"A*", "福利专区", "B", "C"}));
    // The address is mallWebBaseUrl plus the welfare path, encoded whole so that its own query
    // stays inside webUrl. It is read without waiting, so the click must deliver the route before
    // it returns.
    EXPECT_EQ(service.webRoutes,
              QStringList("quro://zurmatv.app/activity/web?webUrl="
                          "http%3A%2F%2Fmall.test%2Fpages%2FactivityShop%2Fwelfare%2Fwelfare%3FhideNav%3D1%26hideShare%3D1"));

    vm.clickTab(2);
    EXPECT_EQ(vm.currentIndex(), 1);
    EXPECT_EQ(titles(vm.tabs()), QStringList({"A", "福利专区", "B*", "C"}));
    const auto &page = vm.pages()->pages()[1];
    ASSERT_EQ(page.kind, MallPageModel::Kind::Category);
    EXPECT_EQ(qobject_cast<QUROMallHomeOtherViewModel *>(page.viewModel)->categoryId(), 8);
    EXPECT_EQ(vm.pages()->pages()[2].kind, MallPageModel::Kind::Placeholder);

    QObject *built = page.viewModel;
    vm.clickTab(0);
    vm.clickTab(2);
    EXPECT_EQ(vm.pages()->pages()[1].viewModel, built);
    // Goods are the last request of the chain. Once they are in, the extra events give a second
    // load time to show, and the banner count must still be 1.
    ASSERT_TRUE(waitFor([&] { return service.received(kGoods).size() == 1; }));
    runEventsFor(50);
    EXPECT_EQ(service.received(kBanners).size(), 1u);
}

TEST(MallHome, EmptyOrFailedCategoriesShowNoTabs)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        MallTestService service;
        if (fails)
            service.fail(kCategories);
        else
            service.answer(kCategories, Json{{"chantCategoryList", Json::array()}});
        QUROMallHomeViewModel vm;
        // Both cases leave no tabs or pages, so the load state alone tells an empty answer from a
        // failed request.
        WAIT_EQ(vm.loadState()->status(), fails ? LoadState::Failed : LoadState::Empty);
        EXPECT_EQ(vm.tabs()->count(), 0);
        EXPECT_EQ(vm.pages()->rowCount(), 0);
    }
}

// Banners, then sub-categories, then goods; integer and fractional prices
// both read and show with two decimals.
TEST(MallCategoryPage, ChainLoadsBannerIconsAndGoods)
{
    MallTestService service;
    service.answer(kBanners, Json{{"merMallGoodsSectionList", {banner("g1"), banner("g2")}}});
    service.answer(kSmall, Json{{"chantCategoryList", {category("21", "积木")}}});
    service.answer(kGoods, Json{{"list", {product("g1", 30, 19.9), product("g2", 45.5, 30)}}});

    QUROMallHomeOtherViewModel vm(2);
    WAIT_EQ(vm.loadState()->status(), LoadState::Loaded);
    // The same category id goes out under three names: chantCate for banners, cateId for
    // sub-categories and bigCategory for goods.
    EXPECT_EQ(service.received(kBanners).front(), Json({{"chantCate", 2}}));
    EXPECT_EQ(service.received(kSmall).front(), Json({{"cateId", 2}}));
    EXPECT_EQ(service.received(kGoods).front(),
              Json({{"bigCategory", 2}, {"searchType", "perPrice"}, {"searchModel", "desc"}, {"pageNum", 1},
                    {"pageSize", 100}}));

    ASSERT_TRUE(vm.bannerViewModel());
    EXPECT_EQ(vm.bannerViewModel()->itemAt(1)->detailId, "g2");
    ASSERT_TRUE(vm.categoryViewModel());
    EXPECT_EQ(vm.categoryViewModel()->itemAt(0)->itemTitle, "积木");
    ASSERT_TRUE(vm.goodsViewModel());
    const auto goods = vm.goodsViewModel()->items();
    ASSERT_EQ(goods.size(), 2);
    // oriPrice fills the list price and perPrice the selling price: 30 shows as ￥30.00 and 19.9 as
    // ￥19.90.
    EXPECT_EQ(goods[0].listPriceText(), "￥30.00");
    EXPECT_EQ(goods[0].priceText(), "￥19.90");
    EXPECT_EQ(goods[1].listPriceText(), "￥45.50");
    EXPECT_EQ(goods[1].priceText(), "￥30.00");
    EXPECT_EQ(goods[1].soldCount, 12);
}

TEST(MallCategoryPage, FailedBannerRequestStopsTheChain)
{
    MallTestService service;
    service.fail(kBanners);
    service.answer(kSmall, Json{{"chantCategoryList", Json::array()}});
    service.answer(kGoods, goodsList(1));

    QUROMallHomeOtherViewModel vm(3);
    WAIT_EQ(vm.loadState()->status(), LoadState::Failed);
    // Events run on after the failure, so a request sent late would still be recorded.
    runEventsFor(100);
    EXPECT_TRUE(service.received(kSmall).empty());
    EXPECT_TRUE(service.received(kGoods).empty());
    EXPECT_FALSE(vm.bannerViewModel());
    EXPECT_FALSE(vm.goodsViewModel());
}

TEST(MallCategoryPage, UnreadableGoodsFailThePage)
{
    MallTestService service;
    service.answer(kBanners, Json{{"merMallGoodsSectionList", Json::array()}});
    service.answer(kSmall, Json{{"chantCategoryList", Json::array()}});
    // This list price is text that is not a plain number. Both earlier answers are valid, so the
    // failure can only come from reading the goods.
    service.answer(kGoods, Json{{"list", {product("g1", "30元", 10)}}});

    QUROMallHomeOtherViewModel vm(3);
    WAIT_EQ(vm.loadState()->status(), LoadState::Failed);
    EXPECT_FALSE(vm.bannerViewModel());
    EXPECT_FALSE(vm.goodsViewModel());
}

// An empty position leaves only its own cell empty; the banner comes out of
// the positions; the goods go below until the window makes room beside the
// promotions.
TEST(MallRecommendPage, PositionsWithOneEmpty)
{
    const auto &areas = QUROMallHomeRecommendViewModel::defaultAreas();
    MallTestService service;
    answerPositions(service, {areas[3].recPosition});
    service.answer(kPersonal, goodsList(6));

    QUROMallHomeRecommendViewModel vm;
    WAIT_EQ(vm.loadState()->status(), LoadState::Loaded);
    QStringList asked, expected;
    for (const Json &params : service.received(kPositions)) {
        asked.append(QString::fromStdString(params.value("recPosition", "")));
        EXPECT_EQ(params.value("pageSize", ""), "100");
        EXPECT_EQ(params.value("pageNum", ""), "1");
    }
    for (const auto &area : areas)
        expected.append(area.recPosition);
    // The requests may arrive in another order than the areas, so both lists are sorted. Sorting
    // keeps duplicates, so a position asked twice would fail too.
    asked.sort();
    expected.sort();
    EXPECT_EQ(asked, expected);

    ASSERT_TRUE(vm.bannerViewModel());
    EXPECT_EQ(vm.bannerViewModel()->itemCount(), 1);
    EXPECT_EQ(vm.areas().size(), 5);
    EXPECT_FALSE(vm.recObjects().contains(areas[0].recPosition));
    EXPECT_EQ(vm.memberImageUrl(), "http://img.test/d3c8.png");
    const QList<MallPromotionRecord> &cells = vm.promotions()->records();
    ASSERT_EQ(cells.size(), 4);
    QStringList names, pictures;
    for (const MallPromotionRecord &cell : cells) {
        names.append(cell.name);
        pictures.append(cell.imageUrl);
    }
    // The second cell keeps its name and place but has no picture, because its position is the one
    // that answered an empty list.
    EXPECT_EQ(names, QStringList({"限时购", "福利专区", "拼团", "精选品牌"}));
    EXPECT_EQ(pictures, QStringList({"http://img.test/717e.png", "", "http://img.test/5a77.png",
                                     "http://img.test/be91.png"}));

    // The personal goods load apart from the positions, so Loaded does not mean they are there
    // yet.
    ASSERT_TRUE(waitFor([&] { return vm.restGoodsViewModel() != nullptr; }));
    EXPECT_EQ(service.received(kPersonal).front(), Json({{"pageSize", "200"}, {"pageNum", "1"}}));
    EXPECT_FALSE(vm.topGoodsViewModel());
    EXPECT_EQ(vm.restGoodsViewModel()->count(), 6);

    struct Row
    {
        qreal width;
        int top;
        int rest;
    } rows[] = {{1280 - 462 - 120, 4, 2}, {1100, 4, 2} /* 7 fit, only 6 goods: unchanged */, {300, 2, 4}};
    // The rows build on one another: 1100 expects the 4 and 2 left by the first row, whose width
    // is 698. In each row the two lists add up to the 6 goods.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.width);
        vm.updateAdaptationGridView(row.width);
        ASSERT_TRUE(vm.topGoodsViewModel());
        EXPECT_EQ(vm.topGoodsViewModel()->count(), row.top);
        EXPECT_EQ(vm.restGoodsViewModel()->count(), row.rest);
    }
}

TEST(MallRecommendPage, FailedPositionShowsFailure)
{
    MallTestService service;
    service.fail(kPositions);
    service.answer(kPersonal, goodsList(2));
    QUROMallHomeRecommendViewModel vm;
    WAIT_EQ(vm.loadState()->status(), LoadState::Failed);
    // The personal goods wait for the positions, so none may be requested after a failure, even
    // with events running on.
    runEventsFor(50);
    EXPECT_TRUE(service.received(kPersonal).empty());
    EXPECT_FALSE(vm.bannerViewModel());
}

TEST(MallBanner, PagesWrapAroundTheItems)
{
    struct Row
    {
        int items;
        int pages;
        int start;
        int startItem;
    } rows[] = {{1, 1, 0, 0}, {2, 2, 1, 1}, {3, 3, 1, 1}, {4, 99, 49, 1}, {5, 99, 49, 4}};
    // Up to 3 items get one page each, while 4 and 5 get 99 pages. The start is half the page
    // count rounded down, and the focused item is the start page modulo the item count: 49 % 4 = 1
    // and 49 % 5 = 4.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.items);
        QList<QUROMallHomeItem> items(row.items);
        QUROMallBannerViewModel *vm = QUROMallBannerViewModel::fromHome(items);
        EXPECT_EQ(vm->pageCount(), row.pages);
        EXPECT_EQ(vm->initialPage(), row.start);
        EXPECT_EQ(vm->focusedIndex(), row.startItem);
        // fromHome is given no parent here, so the test frees the model itself.
        delete vm;
    }
}
