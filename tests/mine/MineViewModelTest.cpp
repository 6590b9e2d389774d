/*
 * Drives the mine page's view model without any QML and checks its texts, its cells and the watch
 * history. Taps have three outcomes: an in-app page shows up in the Navigator, an outside route in
 * MineService::routes, and a request to sign in in loginTips. The session is shared, so signing in
 * or out changes a view model that is already built, and signing in also fetches the history.
 * Network results are waited for, while tap results are checked at once.
 */
#include "MineTestUtil.h"
#include "support/WaitFor.h"

#include "mine/QUROMineIpadViewModel.h"
#include "shell/Navigator.h"
#include "mine/MineFeature.h"
#include "uisection/QUROGlobalSectionTemplateProgrammeViewModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Gives the first cell with this label, or -1 if there is none. Looking cells up by label keeps
// most taps independent of their order in the grid.
int indexOf(QUROSubmoduleFunctionViewModel *grid, const QString &label)
{
    for (int i = 0; i < grid->items().size(); ++i)
        if (grid->items()[i].label == label)
            return i;
    return -1;
}

} // namespace

// Without a token: "请先登录", in-app pages ask for a sign-in, history is
// not asked for.
TEST(MineCentre, NoToken)
{
    MineService service;
    MineFeature::registerFeature();
    QUROMineIpadViewModel vm;
    Navigator navigator;
    EXPECT_FALSE(vm.signedIn());
    EXPECT_EQ(vm.babyName(), "请先登录");
    EXPECT_EQ(vm.counts()->items().size(), 0);
    vm.tapItem(vm.topFunctions(), indexOf(vm.topFunctions(), "徽章系统"), &navigator);
    vm.tapItem(vm.topFunctions(), indexOf(vm.topFunctions(), "祖尔玛币"), &navigator);
    vm.tapAvatar();
    // One for each of the two cells and one for the avatar. The depth of 1 below shows that
    // neither cell pushed its page.
    EXPECT_EQ(service.loginTips, 3);
    EXPECT_EQ(navigator.depth(), 1);
    // Gives an unwanted history request time to reach the server; without the pause the check
    // below could pass too early.
    runEventsFor(50);
    EXPECT_TRUE(service.server.requestsTo("/mkt/playHistory").empty());
    EXPECT_EQ(vm.history(), nullptr);
}

// Signed in: the membership button follows VIP, cells go where the table
// says, in-app pages are pushed, "退出登录" asks first and is offered only
// while someone is signed in.
TEST(MineCentre, SignedInCells)
{
    MineService service;
    MineFeature::registerFeature();
    // Signing in makes the view model ask for the history, so an answer is ready even though this
    // test does not look at it.
    service.reply("/mkt/playHistory", MineService::envelope(R"({"videos":[]})"));
    Config::mutableInstance().mallWebBaseUrl = "http://mall.test/";
    QUROMineIpadViewModel vm;
    // Built while signed out, so the same object is seen both without and with the sign-out cell.
    EXPECT_NE(vm.services()->items().last().label, "退出登录");
    MineService::signIn(true);
    EXPECT_EQ(vm.memberButtonText(), "续费");
    EXPECT_EQ(vm.babyName(), "豆豆");
    EXPECT_EQ(vm.idLine(), "祖尔玛ID：");
    MineService::signIn(false);
    EXPECT_EQ(vm.memberButtonText(), "开通会员");

    Navigator navigator;
    vm.tapItem(vm.topFunctions(), indexOf(vm.topFunctions(), "徽章系统"), &navigator);
    EXPECT_EQ(navigator.currentRoute(), "medal");
    vm.tapItem(vm.topFunctions(), indexOf(vm.topFunctions(), "会员中心"), &navigator);
    vm.tapItem(vm.orders(), indexOf(vm.orders(), "待付款"), &navigator);
    vm.tapMore(vm.orders());
    vm.tapItem(vm.services(), indexOf(vm.services(), "我的课程"), &navigator);
    vm.tapAvatar(); // named: nothing
    const QString mall = Config::instance().mallWebBaseUrl;
    // The four entries match the four taps that leave the app, in order; the medal page and the
    // named avatar add none. The whole mall address is percent-encoded so that its own query stays
    // inside webUrl: "?status=WAITPAY&hideShare=1" becomes "%3Fstatus%3DWAITPAY%26hideShare%3D1".
    EXPECT_EQ(service.routes,
              (QStringList{Config::instance().routePrefix() + "mine/vipCenter",
                           Config::instance().routePrefix() + "activity/web?webUrl="
                               + QUrl::toPercentEncoding(mall + "pages/order/list?status=WAITPAY&hideShare=1"),
                           Config::instance().routePrefix() + "activity/web?webUrl="
                               + QUrl::toPercentEncoding(mall + "pages/order/list?status=ALL&hideShare=1"),
                           Config::instance().routePrefix() + "user/orderList"}));

    EXPECT_EQ(vm.services()->items().size(), 15);
    EXPECT_EQ(vm.services()->items().last().label, "退出登录");
    QSignalSpy asked(&vm, &QUROMineIpadViewModel::signOutRequested);
    // Index 14 is the last of the 15 cells, the sign-out one. The tap only emits signOutRequested;
    // the session lasts until signOut() is called.
    vm.tapItem(vm.services(), 14, &navigator);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(vm.signedIn());
    vm.signOut();
    EXPECT_FALSE(vm.signedIn());
    EXPECT_EQ(vm.babyName(), "请先登录");
    EXPECT_TRUE(waitFor([&] { return vm.services()->items().last().label != "退出登录"; }));
}

// History: six asked for; a list builds the row, an empty one removes it,
// a reply without "videos" leaves it, and an answer that arrives after
// signing out is dropped.
TEST(MineCentre, WatchHistory)
{
    MineService service;
    // Must be scripted before signIn(), which sets off the first fetch.
    service.reply("/mkt/playHistory", MineService::envelope(MineService::fixture("history.json")));
    QUROMineIpadViewModel vm;
    MineService::signIn();
    ASSERT_TRUE(waitFor([&] { return vm.history() != nullptr; }));
    EXPECT_EQ(vm.history()->items().size(), 2);
    EXPECT_EQ(vm.history()->sectionTitleText(), "观看历史");
    EXPECT_EQ(vm.history()->moreTitleText(), "更多 ");
    // Compared as text, so a change in key order or spacing fails too.
    EXPECT_EQ(service.server.requestsTo("/mkt/playHistory").back().body,
              R"({"pageNum":1,"pageSize":6,"recommendStatus":1})");

    service.reply("/mkt/playHistory", MineService::envelope(R"({"total":0})"));
    vm.fetchWatchHistory();
    // Nothing is expected to change, so there is no condition to wait for; a fixed time lets the
    // reply arrive.
    runEventsFor(200);
    EXPECT_NE(vm.history(), nullptr);

    service.reply("/mkt/playHistory", MineService::envelope(R"({"videos":[]})"));
    vm.fetchWatchHistory();
    ASSERT_TRUE(waitFor([&] { return vm.history() == nullptr; }));

    service.reply("/mkt/playHistory", MineService::envelope(MineService::fixture("history.json")),
                  std::chrono::milliseconds(300));
    vm.fetchWatchHistory();
    // The count covers the whole test, including requests set off by signing in. The delayed
    // request must have reached the server before signOut(), or there would be no late answer to
    // drop.
    ASSERT_TRUE(waitFor([&] { return service.server.requestsTo("/mkt/playHistory").size() >= 5; }));
    vm.signOut();
    // 600 ms outlasts the 300 ms delay, so the late reply has had time to arrive. The row was
    // already gone, so a non-null history here would mean that the reply was taken.
    runEventsFor(600);
    EXPECT_EQ(vm.history(), nullptr);
    EXPECT_EQ(vm.babyName(), "请先登录");
}
