/*
 * Tests how the section view models turn parsed JSON into items, and what their clicks and
 * requests do. Most tests build a Child with sectionOf, pass it to a view model's static factory
 * and read the items back; click tests watch a JumpRecorder, and request tests script a
 * SectionService. The factories return raw pointers, held in a unique_ptr or deleted by hand where
 * destruction is the thing tested. Requests are answered through the event loop, so those tests
 * wait on a signal or run events before they check.
 */
#include "SectionTestUtil.h"
#include "WaitFor.h"

#include "core/LoadingOverlay.h"
#include "uisection/AllAdvList.h"
#include "uisection/QUROGlobalSectionActivityAreaViewModel.h"
#include "uisection/QUROGlobalSectionAdViewModel.h"
#include "uisection/QUROGlobalSectionBannerViewModel.h"
#include "uisection/QUROGlobalSectionMallActivityAreaViewModel.h"
#include "uisection/QUROGlobalSectionShowBabyViewModel.h"
#include "uisection/QUROGlobalSectionTemplateFactory.h"
#include "uisection/QUROGlobalTopVideoWidgetViewModel.h"
#include "uisection/QUROSectionRecommendViewModel.h"
#include "uisection/QUROSectionReserveViewModel.h"
#include "uisection/QUROTextGridWidgetViewModel.h"
#include "uisection/SectionJumps.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// An item with this skipType is expected to open by videoId, as the section page grid test shows;
// in the banner and top video tests it only has to be carried over.
constexpr const char *kProgrammeSkip = "8b761d9f05584d9ebca72c84906dd333";

// Gives a JSON array even for a single item, so blockItems keeps the same shape in every test.
Json items(std::initializer_list<Json> list)
{
    return Json(list);
}

// Title and the two image addresses vary; the other fields are fixed and mostly distinct, so a
// test can tell which source field ended up in an item.
std::shared_ptr<const AllAdvList> advertisement(const char *title, const char *imgUrl, const char *customImgUrl)
{
    Json json{{"id", "1"},           {"recPosition", "top"},       {"title", title},
              {"descript", "说明"},  {"skipType", kProgrammeSkip}, {"resourceId", "r"},
              {"imgUrl", imgUrl},    {"itemId", "v-9"},            {"customImgResid", "c"},
              {"customImgUrl", customImgUrl}, {"upDate", "2023-04-05"}, {"downDate", "2023-05-05"},
              {"sort", "1"},         {"positionCode", "ART"},      {"program", "p"},
              {"skipCode", "s"},     {"skipName", "n"},            {"platType", 1}};
    auto parsed = AllAdvList::fromJson(json);
    EXPECT_TRUE(parsed);
    return parsed.value();
}

Json work(const std::string &id, Json likes = 3)
{
    return {{"resourceId", id}, {"resourceUrl", "http://img/" + id}, {"content", "作品" + id},
            {"title", "标题" + id}, {"likes", likes}, {"isVip", 0}, {"userName", "小明"}, {"userIcon", "http://u"}};
}

} // namespace

TEST(BannerViewModel, FromSectionAndFromArtAdvertisements)
{
    const auto section = sectionOf("NEW_APP_GX_BANNER",
                                   items({{{"itemTitle", "a"}, {"imgUrl", "http://a"}, {"jumpUrl", "quro://x/y"},
                                           {"detailId", "1"}, {"skipType", kProgrammeSkip}},
                                          {{"itemTitle", "b"}, {"imgUrl", "http://b"}},
                                          {{"itemTitle", "c"}, {"imgUrl", "http://c"}}}));
    ASSERT_TRUE(section);
    std::unique_ptr<QUROGlobalSectionBannerViewModel> vm(QUROGlobalSectionBannerViewModel::withChild(section));
    // The section was parsed as NEW_APP_GX_BANNER, yet the banner reports NEW_APP_HOME_BANNER, the
    // same code it has when built from advertisements.
    EXPECT_EQ(vm->sectionCode(), "NEW_APP_HOME_BANNER");
    EXPECT_EQ(vm->sectionTitleText(), "标题");
    ASSERT_EQ(vm->itemCount(), 3);
    EXPECT_EQ(vm->itemAt(0)->imageUrl, "http://a");
    EXPECT_EQ(vm->itemAt(0)->detailId, "1");
    EXPECT_TRUE(vm->itemAt(0)->jumpUrl.isEmpty()) << "banner items carry no jump address";

    // 60 pages, starting on page 12 (item 0); one page left shows item 2.
    EXPECT_EQ(vm->pageCount(), 60);
    EXPECT_EQ(vm->initialPage(), 12);
    // The start page is 4 x 3 = 12, a multiple of the item count, so it shows item 0 and leaves
    // pages on both sides. A page's item is the page modulo the item count: 11 % 3 = 2 and 59 % 3
    // = 2.
    EXPECT_EQ(vm->itemIndexForPage(12), 0);
    EXPECT_EQ(vm->itemIndexForPage(11), 2);
    EXPECT_EQ(vm->itemIndexForPage(59), 2);
    QSignalSpy changed(vm.get(), &QUROGlobalSectionBannerViewModel::currentPageIndexChanged);
    vm->pageSettled(11);
    EXPECT_EQ(vm->currentPageIndex(), 2);
    // 14 % 3 is 2 again, so the index stays the same and no second signal may follow; the spy
    // counts just the move from 0 to 2.
    vm->pageSettled(14);
    EXPECT_EQ(vm->currentPageIndex(), 2);
    EXPECT_EQ(changed.count(), 1);

    std::unique_ptr<QUROGlobalSectionBannerViewModel> art(QUROGlobalSectionBannerViewModel::withArtBannerModel(
        {advertisement("舞蹈", "http://plain", "http://custom"), advertisement("美术", "http://p2", "http://c2")}));
    EXPECT_EQ(art->sectionCode(), "NEW_APP_HOME_BANNER");
    ASSERT_EQ(art->itemCount(), 2);
    // Both image addresses are set, so this shows that customImgUrl wins over imgUrl.
    EXPECT_EQ(art->itemAt(0)->imageUrl, "http://custom");
    EXPECT_EQ(art->itemAt(0)->itemTitle, "舞蹈");
    EXPECT_EQ(art->itemAt(0)->itemDesc, "说明");
    // The detail id comes from the advertisement's itemId, not from its id "1" or resourceId "r".
    EXPECT_EQ(art->itemAt(0)->detailId, "v-9");
    EXPECT_EQ(art->itemAt(0)->skipType, kProgrammeSkip);
    EXPECT_EQ(art->advertisements().size(), 2);
}

TEST(BannerViewModel, PageBounds)
{
    Json many = Json::array();
    for (int i = 0; i < 20; ++i)
        many.push_back({{"itemTitle", std::to_string(i)}});
    std::unique_ptr<QUROGlobalSectionBannerViewModel> large(
        QUROGlobalSectionBannerViewModel::withChild(sectionOf("NEW_APP_HOME_BANNER", many)));
    // With 20 items, item 0 is on pages 0, 20, 40 and so on. Falling back to a multiple of 20
    // keeps the start on item 0, which cutting 80 down to the last page would not ensure.
    EXPECT_EQ(large->initialPage(), 40) << "4 x 20 is past the last page: the last page showing item 0";
    EXPECT_EQ(large->itemIndexForPage(large->initialPage()), 0);

    std::unique_ptr<QUROGlobalSectionBannerViewModel> empty(
        QUROGlobalSectionBannerViewModel::withChild(sectionOf("NEW_APP_HOME_BANNER", Json::array())));
    EXPECT_EQ(empty->pageCount(), 0);
    // With no items there is nothing to take a remainder by, so the empty case must be answered
    // first; -1 means no item.
    EXPECT_EQ(empty->itemIndexForPage(3), -1);
    empty->pageClicked(3); // nothing to open, no crash
}

TEST(MemberRecommendViewModel, UserCardDefaults)
{
    // Set before the view models are built, because the fallback address is expected to come from
    // the config.
    Config::mutableInstance().defaultAvatarUrl = QStringLiteral("http://avatar/default.png");
    struct Case
    {
        const char *name;
        Json userInfo;
        const char *babyName;
        const char *userIcon;
    };
    const Json base{{"isVip", 1}, {"isVipMessage", "会员至2024-01-01"}, {"notice", "http://n"},
                    {"noticeJumpUrl", "quro://app/vip"}};
    // Copies base before overlaying the extra keys, so one row's changes don't leak into the next.
    auto with = [&](Json extra) {
        Json json = base;
        json.update(extra);
        return json;
    };
    const Case cases[] = {
        {"no avatar: the default address", with({{"babyName", "小红"}}), "小红", "http://avatar/default.png"},
        {"null avatar: the default address", with({{"userIcon", nullptr}}), "", "http://avatar/default.png"},
        {"empty avatar stays empty", with({{"userIcon", ""}, {"babyName", "小红"}}), "小红", ""},
        {"own avatar", with({{"userIcon", "http://me.png"}}), "", "http://me.png"},
    };
    for (const auto &c : cases) {
        // The user card is read from mesPageUserInfo on the section itself, not from blockItems,
        // so it goes in through the extra argument.
        const auto section = sectionOf("APP_MES_RECOMMEND", items({{{"itemTitle", "卡"}, {"itemDesc", "描述"}}}),
                                       {{"mesPageUserInfo", c.userInfo}});
        ASSERT_TRUE(section) << c.name;
        std::unique_ptr<QUROSectionRecommendViewModel> vm(
            QUROSectionRecommendViewModel::withChild("APP_MES_RECOMMEND", section));
        ASSERT_TRUE(vm->hasVipMessage()) << c.name;
        EXPECT_EQ(vm->vipMessageItem->babyName, QString::fromUtf8(c.babyName)) << c.name;
        EXPECT_EQ(vm->vipMessageItem->userIcon, QString::fromUtf8(c.userIcon)) << c.name;
        EXPECT_EQ(vm->vipMessageItem->vipMessage, "会员至2024-01-01");
        EXPECT_EQ(vm->vipMessageItem->noticeImageUrl, "http://n");
        EXPECT_EQ(vm->vipMessageItem->jumpUrl, "quro://app/vip");
        // The block item is titled "卡"; an empty title here shows that the card doesn't pick up
        // fields of the ordinary items.
        EXPECT_TRUE(vm->vipMessageItem->itemTitle.isEmpty());
    }

    // Without mesPageUserInfo there is no card, but the items and the more link, taken from the
    // section's jumpUrl, remain.
    std::unique_ptr<QUROSectionRecommendViewModel> plain(QUROSectionRecommendViewModel::withChild(
        "APP_MES_RECOMMEND", sectionOf("APP_MES_RECOMMEND", items({{{"itemTitle", "卡"}}}))));
    EXPECT_FALSE(plain->hasVipMessage());
    EXPECT_EQ(plain->itemCount(), 1);
    EXPECT_EQ(plain->moreJumpUrl.value_or(QString()), "quro://app/filterpage");
}

TEST(ActivityAreaViewModel, SkipsNewHomeAndOpensArtCategories)
{
    const auto section = sectionOf("NEW_APP_HOME_NAV_ICON",
                                   items({{{"itemTitle", "a"}, {"detailId", "1"}},
                                          {{"itemTitle", "home"}, {"detailId", "quro://x/app/newHome?tab=2"}},
                                          {{"itemTitle", "c"}, {"detailId", "3"}},
                                          {{"itemTitle", "d"}, {"detailId", "4"}}}));
    std::unique_ptr<QUROGlobalSectionActivityAreaViewModel> nav(QUROGlobalSectionActivityAreaViewModel::withChild(section));
    // Four items go in and three come out: the one whose detailId points to app/newHome is
    // dropped, so "c" moves up to index 1.
    ASSERT_EQ(nav->itemCount(), 3);
    EXPECT_EQ(nav->itemAt(1)->itemTitle, "c");
    EXPECT_FALSE(nav->isGridLayout());
    EXPECT_EQ(nav->columns(), 0);

    const QList<QUROGlobalSectionActivityAreaItem> categories{iconOf("12", "舞蹈", "舞蹈培训", "http://i/12"),
                                                              iconOf("13", "美术", "美术培训", "http://i/13")};
    // Art categories give a grid of five columns unless ShowType::list is passed, while a view
    // model built from a section is not a grid and reports 0 columns.
    std::unique_ptr<QUROGlobalSectionActivityAreaViewModel> art(
        QUROGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(categories));
    EXPECT_TRUE(art->isGridLayout());
    EXPECT_EQ(art->columns(), 5);
    EXPECT_EQ(art->itemAt(0)->itemTitle, "舞蹈");
    EXPECT_EQ(art->itemAt(0)->itemDesc, "舞蹈培训");
    EXPECT_EQ(art->itemAt(0)->detailId, "12");
    std::unique_ptr<QUROGlobalSectionActivityAreaViewModel> list(
        QUROGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(categories, ShowType::list));
    EXPECT_FALSE(list->isGridLayout());

    // Created after the view models, so they must look up the root navigator on the click and not
    // keep one from construction. The search page has to be in the route table for the pushes
    // below.
    JumpRecorder jumps({QStringLiteral("kQUROArtTrainingSearchPage")});
    art->gridIconClicked(1);
    list->iconClicked(0);
    ASSERT_EQ(jumps.pushes.count(), 2);
    // The first stack entry was there before the clicks, so mid(1) leaves just the two pushed
    // pages.
    EXPECT_EQ(jumps.navigator.routeStack().mid(1),
              QStringList({"kQUROArtTrainingSearchPage", "kQUROArtTrainingSearchPage"}));
    // The grid click on index 1 came first and carries id 13; the list click on index 0 came last
    // and carries id 12.
    EXPECT_EQ(jumps.pushes.at(0).at(1).toMap(), QVariantMap({{"categoryFirst", "13"}}));
    EXPECT_EQ(jumps.lastPushArguments(), QVariantMap({{"categoryFirst", "12"}}));
}

TEST(ActivityAreaViewModel, SectionPageGridOpensVideosByJumpType)
{
    // The first item has its id in jumpUrl and an empty detailId, which checks the fallback from
    // one to the other. The second has its id in detailId.
    const auto section = sectionOf(
        "NEW_APP_HOME_NAV_ICON",
        items({{{"itemTitle", "节目"}, {"detailId", ""}, {"jumpUrl", "v-1"}, {"skipType", kProgrammeSkip}},
               {{"itemTitle", "知识"}, {"detailId", "k-2"}, {"skipType", "71b5fe70f17943f99d1e8c9f94a66655"}},
               {{"itemTitle", "其他"}, {"detailId", "x"}, {"skipType", "unknown"}}}));
    std::unique_ptr<QUROGlobalSectionActivityAreaViewModel> vm(QUROGlobalSectionActivityAreaViewModel::withChild(section));
    JumpRecorder jumps;
    vm->gridIconClicked(0);
    vm->gridIconClicked(1);
    vm->gridIconClicked(2);
    // Index 9 is past the three items and must be ignored.
    vm->gridIconClicked(9);
    // Four clicks give two messages: the unknown jump type and the index out of range post
    // nothing.
    ASSERT_EQ(jumps.desktopRoutes.size(), 2);
    // The jump type decides the argument key: videoId for the programme type, itemId for the other
    // known one.
    EXPECT_EQ(jumps.desktopRoutes[0], QVariantMap({{"videoId", "v-1"}}));
    EXPECT_EQ(jumps.desktopRoutes[1], QVariantMap({{"itemId", "k-2"}}));
    EXPECT_TRUE(jumps.notFound.isEmpty()) << "other jump types only log";
}

TEST(AdViewModel, TargetResolution)
{
    JumpRecorder jumps({QStringLiteral("tv/history")});
    struct Case
    {
        const char *target;
        const char *route; // empty: no in-app route
        QVariantMap arguments;
    };
    // The route is the path after the host without a leading "fl", so "/fl/tv/history?x=1" becomes
    // tv/history with x = 1. It must also be in the route table and use the quro scheme, which
    // rules out tv/unknown and the https address.
    const Case cases[] = {
        {"quro://app.host/fl/tv/history?x=1", "tv/history", {{"x", "1"}}},
        {"quro://app.host/tv/history", "tv/history", {}},
        {"quro://app.host/fl/tv/unknown?x=1", "", {}},
        {"https://example.com/fl/tv/history", "", {}},
        {"", "", {}},
    };
    for (const auto &c : cases) {
        const auto route = QUROGlobalSectionAdViewModel::routeFor(QString::fromUtf8(c.target));
        if (*c.route == '\0') {
            EXPECT_FALSE(route) << c.target;
            continue;
        }
        ASSERT_TRUE(route) << c.target;
        EXPECT_EQ(route->name, QString::fromUtf8(c.route)) << c.target;
        EXPECT_EQ(route->arguments, c.arguments) << c.target;
    }

    // The target falls back to jumpUrl; a web address goes to the item jump.
    const auto section = sectionOf("NEW_APP_HOME_AD1",
                                   items({{{"imgUrl", "http://ad"}, {"detailId", ""},
                                           {"jumpUrl", "quro://app.host/fl/tv/history?x=1"}}}));
    std::unique_ptr<QUROGlobalSectionAdViewModel> vm(QUROGlobalSectionAdViewModel::withChild("NEW_APP_HOME_AD1", section));
    vm->adClicked();
    ASSERT_EQ(jumps.pushes.count(), 1);
    EXPECT_EQ(jumps.navigator.currentRoute(), "tv/history");
    EXPECT_EQ(jumps.lastPushArguments(), QVariantMap({{"x", "1"}}));

    std::unique_ptr<QUROGlobalSectionAdViewModel> web(QUROGlobalSectionAdViewModel::withChild(
        "NEW_APP_HOME_AD1", sectionOf("NEW_APP_HOME_AD1", items({{{"detailId", "https://shop.example/a?b=1"},
                                                                  {"skipType", "35eb8339f34b4531b7238a23b55f0418"}}}))));
    web->adClicked();
    // Still the one push from the first ad: a web address must not go through the navigator.
    EXPECT_EQ(jumps.pushes.count(), 1);
    ASSERT_EQ(jumps.notFound.size(), 1) << "the bridge got the web page";
}

TEST(ReserveViewModel, ReservesOnceThenSendsNothing)
{
    SectionService service;
    const auto section = sectionOf("NEW_APP_HOME_MMRT",
                                   items({{{"itemTitle", "新节目"}, {"itemTag", "预约"}, {"detailId", "p-1"}},
                                          {{"itemTitle", "将来"}, {"itemTag", "即将上线"}, {"detailId", "p-2"}}}));
    std::unique_ptr<QUROSectionReserveViewModel> vm(QUROSectionReserveViewModel::withChild("NEW_APP_HOME_MMRT", section));
    EXPECT_FALSE(vm->hasMoreTitle());
    EXPECT_EQ(vm->moreJumpUrl.value_or(QString()), "quro://app/filterpage");
    // The first gradient colour tells the two button states apart, while the last is shared. Both
    // are read before the click, so the colour after reserving can be compared with the one of the
    // second row.
    const QColor blue = vm->items()[0].buttonColors().first();
    const QColor yellow = vm->items()[1].buttonColors().first();
    EXPECT_NE(blue, yellow);
    EXPECT_EQ(vm->items()[0].buttonColors().last(), vm->items()[1].buttonColors().last());

    service.reply("/mkt/addMyProgramReservation", R"({"msgCd":"00000","msgInfo":"ok","body":{}})");
    // The spies are set up before the clicks so that no signal is missed.
    QSignalSpy changed(vm.get(), &QUROSectionReserveViewModel::reservationAnswered);
    QSignalSpy rowsChanged(vm->itemModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(vm->itemModel(), &QAbstractItemModel::modelReset);
    // No events run between these two clicks, so the answer can't have changed the tag yet. The
    // pending request itself has to hold back the second one.
    vm->reserveClicked(0);
    vm->reserveClicked(0); // while the first one is on its way
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(vm->items()[0].itemTag, "已预约");
    EXPECT_EQ(vm->items()[0].buttonColors().first(), yellow);
    // The item model that the view reads must show the same new tag and colour as items().
    EXPECT_EQ(vm->itemModel()->value(0, "itemTag"), "已预约");
    EXPECT_EQ(vm->itemModel()->value(0, "buttonStartColor"), QVariant(yellow));
    EXPECT_FALSE(rowsChanged.isEmpty()) << "the row changes in place";
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_EQ(LoadingOverlay::instance()->toastHistory().last(), "预约成功，上线后会通知您");

    vm->reserveClicked(0);
    // Gives an unwanted further request time to reach the server before the requests are counted.
    runEventsFor(100);
    const auto sent = service.server.requestsTo("/mkt/addMyProgramReservation");
    // Three clicks on row 0 give one request: the second came while it was pending, the third
    // after the tag had changed to "已预约".
    ASSERT_EQ(sent.size(), 1u);
    // The whole body is compared: the item's detailId goes out under the key progamId, with no
    // other field.
    EXPECT_EQ(Json::parse(sent[0].body), Json({{"progamId", "p-1"}}));

    // "即将上线" can still be reserved; a refusal leaves it unchanged.
    service.reply("/mkt/addMyProgramReservation", R"({"msgCd":"10001","msgInfo":"no","body":null})");
    vm->reserveClicked(1);
    // wait() needs a new emission, so the earlier success doesn't satisfy it; reservationAnswered
    // is therefore sent for a refusal too.
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(vm->items()[1].itemTag, "即将上线");
    EXPECT_EQ(LoadingOverlay::instance()->toastHistory().last(), "预约失败");
}

TEST(ReserveViewModel, LateReplyForAGoneViewModelIsDropped)
{
    SectionService service;
    ScriptedHttpServer::Reply slow;
    slow.body = R"({"msgCd":"00000","body":{}})";
    // The delay leaves time to delete the view model before the answer; the 500 ms of events below
    // then cover its arrival.
    slow.delay = std::chrono::milliseconds(200);
    service.server.setReply("/mkt/addMyProgramReservation", slow);
    // Held as a raw pointer because the test deletes it while the request is under way.
    auto *vm = QUROSectionReserveViewModel::withChild(
        "NEW_APP_HOME_MMRT", sectionOf("NEW_APP_HOME_MMRT", items({{{"itemTag", "预约"}, {"detailId", "p-9"}}})));
    bool ran = false;
    vm->excuteAddMyProgramReservation(0, [&] { ran = true; });
    delete vm;
    runEventsFor(500);
    EXPECT_FALSE(ran);
    // The request did reach the server, so the completion stayed silent because the view model was
    // gone and not because nothing was sent.
    EXPECT_EQ(service.server.requestsTo("/mkt/addMyProgramReservation").size(), 1u);
}

TEST(ReserveViewModel, CardClickPostsTheDesktopRoute)
{
    JumpRecorder jumps;
    std::unique_ptr<QUROSectionReserveViewModel> vm(QUROSectionReserveViewModel::withChild(
        "NEW_APP_HOME_MMRT",
        sectionOf("NEW_APP_HOME_MMRT", items({{{"jumpUrl", "quro://app/tv/tvPlayer?videoId=v%2042&x=1"}}}))));
    vm->cardClicked(0);
    ASSERT_EQ(jumps.desktopRoutes.size(), 1);
    // Each query parameter of jumpUrl becomes an argument, percent-decoded: "v%2042" is "v", a
    // space (%20) and "42".
    EXPECT_EQ(jumps.desktopRoutes[0], QVariantMap({{"videoId", "v 42"}, {"x", "1"}}));
}

TEST(ShowBabyViewModel, FlattensWorksInOrder)
{
    const auto section = sectionOf("NEW_APP_HOME_MWX_TZ",
                                   items({{{"actWorkRspDTOList", {work("1"), work("2"), work("3")}}},
                                          {{"actWorkRspDTOList", {work("4"), work("5", "many"), work("6")}}}}));
    ASSERT_TRUE(section);
    std::unique_ptr<QUROGlobalSectionShowBabyViewModel> vm(
        QUROGlobalSectionShowBabyViewModel::withChild("NEW_APP_HOME_MWX_TZ", section));
    ASSERT_EQ(vm->itemCount(), 6);
    // Works are joined item by item, three from the first and three from the second, so index i
    // holds id i + 1.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(vm->items()[i].detailId, QString::number(i + 1));
    const BabyShowItem &first = vm->items()[0];
    // The item title is the work's content "作品1", not its title "标题1".
    EXPECT_EQ(first.itemTitle, "作品1");
    EXPECT_EQ(first.imageUrl, "http://img/1");
    // The work JSON has no skipType; the view model supplies this one.
    EXPECT_EQ(first.skipType, "35eb8339f34b4531b7238a23b55f0418");
    EXPECT_EQ(first.likes, 3);
    EXPECT_EQ(first.userName, "小明");
    EXPECT_EQ(vm->items()[4].likes, 0) << "a like count that is not an integer";
    EXPECT_EQ(vm->sectionTitleText(), "标题");

    std::unique_ptr<QUROGlobalSectionShowBabyViewModel> noWorks(QUROGlobalSectionShowBabyViewModel::withChild(
        "NEW_APP_HOME_MWX_TZ", sectionOf("NEW_APP_HOME_MWX_TZ", items({{{"itemTitle", "x"}}}))));
    // An item without works adds nothing and is no error; the section keeps its title.
    EXPECT_EQ(noWorks->itemCount(), 0);
    EXPECT_EQ(noWorks->sectionTitleText(), "标题");

    // The host in the address comes from the config, so it is set before babyShowRoute is called.
    Config::mutableInstance().routeHost = QStringLiteral("app.host");
    // Unescaped, "ab&c=1" would be read as videoId "ab" plus a parameter c. Encoding & as %26 and
    // = as %3D keeps it one value.
    EXPECT_EQ(QUROGlobalSectionShowBabyViewModel::babyShowRoute("ab&c=1"),
              "quro://app.host/babyshow/babyShowHome?videoId=ab%26c%3D1");
}

TEST(TextGridViewModel, BlockIndexSplit)
{
    // The text after the last "blockIndex=" is the result, so ONE followed by TWO gives TWO. Text
    // without that marker is returned whole, since a detailId may already be a bare block code.
    const std::pair<const char *, const char *> cases[] = {
        {"quro://app/home?blockIndex=NEW_APP_GUSHI_PAGE", "NEW_APP_GUSHI_PAGE"},
        {"a?blockIndex=ONE&blockIndex=TWO", "TWO"},
        {"NEW_APP_ERGE_PAGE", "NEW_APP_ERGE_PAGE"},
        {"", ""},
    };
    for (const auto &[detailId, expected] : cases)
        EXPECT_EQ(QUROTextGridWidgetViewModel::blockIndexOf(QString::fromUtf8(detailId)), QString::fromUtf8(expected))
            << detailId;

    const auto section = sectionOf("NEW_APP_KNOWLEDGE_NAVI",
                                   items({{{"itemTitle", "故事"}, {"detailId", "x?blockIndex=NEW_APP_GUSHI_PAGE"}}}));
    std::unique_ptr<QUROTextGridWidgetViewModel> vm(QUROTextGridWidgetViewModel::withChild("NEW_APP_KNOWLEDGE_NAVI", section));
    // The title is the fixed prefix "知识频道." followed by the item's title.
    EXPECT_EQ(vm->knowledgeArguments(0),
              QVariantMap({{"blockIndex", "NEW_APP_GUSHI_PAGE"}, {"title", "知识频道.故事"}}));
    JumpRecorder jumps({QStringLiteral("kQUROHomeKnowledgePage")});
    vm->openKnowledgePage(0);
    EXPECT_EQ(jumps.navigator.currentRoute(), "kQUROHomeKnowledgePage");
    // The page must be opened with the same map that knowledgeArguments returns.
    EXPECT_EQ(jumps.lastPushArguments(), vm->knowledgeArguments(0));
}

TEST(MallActivityAreaViewModel, CategoryOpensTheMallSearchPage)
{
    // The base address ends in a slash, and the category path is joined to it without another one.
    Config::mutableInstance().mallWebBaseUrl = QStringLiteral("http://mall.local/");
    std::unique_ptr<QUROGlobalSectionMallActivityAreaViewModel> vm(QUROGlobalSectionMallActivityAreaViewModel::withMallHomeItems(
        {iconOf("37", "玩具", {}, "http://i/37")}));
    EXPECT_EQ(vm->columns(), 4);
    EXPECT_EQ(vm->itemAt(0)->detailId, "37");
    EXPECT_EQ(QUROGlobalSectionMallActivityAreaViewModel::categoryAddress("37"),
              "http://mall.local/pages/goods/searchPage/goods?smallCategory=37&hideNav=1&hideShare=1");
    // The whole mall address travels as one webUrl value, so its own ?, & and = are encoded;
    // otherwise hideNav and hideShare would become parameters of the outer route. Only the end is
    // compared, as this test doesn't set the route host.
    EXPECT_TRUE(SectionJumps::webRoute(QUROGlobalSectionMallActivityAreaViewModel::categoryAddress("37"))
                    .endsWith("activity/web?webUrl=http%3A%2F%2Fmall.local%2Fpages%2Fgoods%2FsearchPage%2Fgoods%3F"
                              "smallCategory%3D37%26hideNav%3D1%26hideShare%3D1"));
    JumpRecorder jumps;
    vm->categoryClicked(0);
    EXPECT_EQ(jumps.notFound.size(), 1) << "the web page went to the bridge";
}

TEST(TopVideoViewModel, FirstWorkAndPlayAddresses)
{
    SectionService service;
    const auto section = sectionOf("APP_PROGRAM_TOP4",
                                   items({{{"skipType", kProgrammeSkip}, {"actWorkRspDTOList", {work("w1"), work("w2")}}}}),
                                   {{"hdLogoImg", "http://bg"}, {"backgroundImg", "http://frame"}});
    std::unique_ptr<QUROGlobalTopVideoWidgetViewModel> vm(QUROGlobalTopVideoWidgetViewModel::withChild(section));
    ASSERT_TRUE(vm);
    // This view model reports its class name as section code, not the block's APP_PROGRAM_TOP4.
    EXPECT_EQ(vm->sectionCode(), "QUROGlobalTopVideoWidgetViewModel");
    EXPECT_EQ(vm->backgroundImageUrl(), "http://bg");
    EXPECT_EQ(vm->frameImageUrl(), "http://frame");
    // The block item holds two works, but only the first becomes an item.
    ASSERT_EQ(vm->itemCount(), 1);
    EXPECT_EQ(vm->itemAt(0)->itemId, "w1");
    EXPECT_EQ(vm->itemAt(0)->itemTitle, "标题w1");
    // skipType is taken from the block item, while the id and title come from its first work.
    EXPECT_EQ(vm->itemAt(0)->skipType, kProgrammeSkip);

    const std::string stream = R"({"bitrate":"1","definition":"%1","encrypt":"0","playURL":"%2","streamType":"video",
        "fps":"25","height":"720","jobId":"j","format":"mp4","duration":"10","size":"1","width":"1280"})";
    auto entry = [&](const char *definition, const char *url) {
        // The two-argument arg() fills %1 and %2 in one pass, so a percent sign in an inserted
        // address can't be taken for a placeholder.
        return QString::fromStdString(stream).arg(QLatin1String(definition), QLatin1String(url)).toStdString();
    };
    service.reply("/aly/getPlayAddressList", R"({"msgCd":"00000","body":{"playInfo":[)" + entry("FD", "http://v/fd.mp4")
                                                 + "," + entry("HD", "http://v/hd.mp4") + "]}}");
    QSignalSpy loading(LoadingOverlay::instance(), &LoadingOverlay::loadingChanged);
    QSignalSpy addresses(vm.get(), &QUROGlobalTopVideoWidgetViewModel::clarityListChanged);
    vm->start();
    ASSERT_TRUE(addresses.wait(5000));
    // Both definitions are kept for choosing, and the first one in the reply, FD, is the one to
    // play.
    EXPECT_EQ(vm->playUrl(), "http://v/fd.mp4");
    EXPECT_EQ(vm->clarityList().size(), 2);
    EXPECT_EQ(loading.count(), 0) << "no loading overlay for the play addresses";
    const auto sent = service.server.requestsTo("/aly/getPlayAddressList");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0].body), Json({{"videoId", "w1"}}));

    // "kVideoStop" reaches the view model only while it is shown.
    QSignalSpy stops(vm.get(), &QUROGlobalTopVideoWidgetViewModel::stopRequested);
    auto *center = QUROVantrelMessageCenter::shareInstance();
    center->vantrelPostNotification(QString::fromLatin1(messages::kVideoStop));
    EXPECT_EQ(stops.count(), 1);
    // stop() takes the handler off the shared message center, so the second post below must leave
    // the count at 1.
    vm->stop();
    center->vantrelPostNotification(QString::fromLatin1(messages::kVideoStop));
    EXPECT_EQ(stops.count(), 1);
    EXPECT_FALSE(center->isRegistered(QString::fromLatin1(messages::kVideoStop)));
}

TEST(TopVideoViewModel, FailuresAndMissingWorks)
{
    SectionService service;
    // The message code reports success but playInfo is a string instead of a list. The completion
    // must still run, with no play address set, or a caller would wait for ever.
    service.reply("/aly/getPlayAddressList", R"({"msgCd":"00000","body":{"playInfo":"broken"}})");
    const auto section = sectionOf("APP_PROGRAM_TOP", items({{{"actWorkRspDTOList", {work("w1")}}}}));
    std::unique_ptr<QUROGlobalTopVideoWidgetViewModel> vm(QUROGlobalTopVideoWidgetViewModel::withChild(section));
    bool done = false;
    vm->fetchVideoPlayClarity("w1", [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_TRUE(vm->playUrl().isEmpty());

    // Destroyed before the answer: the completion is dropped.
    ScriptedHttpServer::Reply slow;
    // No body is needed, as the view model is gone before the answer comes.
    slow.delay = std::chrono::milliseconds(200);
    service.server.setReply("/aly/getPlayAddressList", slow);
    auto *gone = QUROGlobalTopVideoWidgetViewModel::withChild(section);
    bool ran = false;
    gone->fetchVideoPlayClarity("w1", [&] { ran = true; });
    delete gone;
    runEventsFor(400);
    EXPECT_FALSE(ran);

    // No works in the first item, or no items: not shown.
    QObject owner;
    // In the first list the second item does have a work, but it doesn't help: only the first item
    // decides whether the section is shown.
    for (const auto &blockItems : {items({{{"itemTitle", "x"}}, {{"actWorkRspDTOList", {work("w")}}}}), Json::array()}) {
        const QUROGlobalSectionViewModelBase bare("APP_PROGRAM_TOP810", sectionOf("APP_PROGRAM_TOP810", blockItems));
        // The factory must return nothing here, so that a page gets no template without a video.
        EXPECT_FALSE(QUROGlobalSectionTemplateFactory::sectionTemplateFactory(bare, &owner));
    }
}

TEST(SectionFactory, BuildsTheTemplatesOfThisFamily)
{
    QObject owner;
    struct Case
    {
        const char *code;
        const char *className;
        const char *qmlFile;
    };
    // Similar codes can lead to different templates: NEW_APP_ZONGYI_BANNER is a banner, but
    // NEW_APP_ZONGYI_BANNER2 is an ad. The two APP_MES codes share a view model class and differ
    // in the QML file.
    const Case cases[] = {
        {"NEW_APP_ZONGYI_BANNER", "QUROGlobalSectionBannerViewModel", "QUROGlobalSectionTemplateBanner.qml"},
        {"NEW_APP_HOME_NAV_ICON", "QUROGlobalSectionActivityAreaViewModel", "QUROGlobalSectionTemplateActivityArea.qml"},
        {"NEW_APP_ZONGYI_BANNER2", "QUROGlobalSectionAdViewModel", "QUROGlobalSectionAd.qml"},
        {"APP_PROGRAM_TOP4", "QUROGlobalTopVideoWidgetViewModel", "QUROGlobalTopVideoWidget.qml"},
        {"NEW_APP_HOME_MMRT", "QUROSectionReserveViewModel", "QUROSectionReserve.qml"},
        {"NEW_APP_HOME_MWX_TZ", "QUROGlobalSectionShowBabyViewModel", "QUROGlobalSectionShowBaby.qml"},
        {"NEW_APP_HOME_SCRM", "QUROSectionMallGridViewModel", "QUROSectionMallGridView.qml"},
        {"NEW_APP_KNOWLEDGE_NAVI", "QUROTextGridWidgetViewModel", "QUROTextGridWidget.qml"},
        {"APP_MES_RECOMMEND", "QUROSectionRecommendViewModel", "QUROSectionRecommend2.qml"},
        {"APP_MES_NEW", "QUROSectionRecommendViewModel", "QUROSectionRecommend.qml"},
    };
    for (const auto &c : cases) {
        // Every case gets an item with one work, because the top video template is refused without
        // one.
        const QUROGlobalSectionViewModelBase bare(c.code,
                                                  sectionOf(c.code, items({{{"actWorkRspDTOList", {work("w")}}}})));
        const auto built = QUROGlobalSectionTemplateFactory::sectionTemplateFactory(bare, &owner);
        ASSERT_TRUE(built) << c.code;
        // metaObject() is virtual, so this names the concrete class that was built, whatever the
        // pointer's declared type.
        EXPECT_STREQ(built->viewModel->metaObject()->className(), c.className) << c.code;
        EXPECT_EQ(built->component.fileName(), QString::fromLatin1(c.qmlFile)) << c.code;
    }
}
