/*
 * Checks the route table and the navigators without loading QML: a Navigator announces pushes
 * through signals and keeps its own depth, so signal spies are enough to follow it. A name found
 * in the table leads to its page; an unknown one leads to the fallback in a content navigator and
 * nowhere in the root one. The table, the message center and the NavigatorMachine are shared by
 * the process, so the tests put back the entry they replace and detach their callbacks.
 */
#include "FeatureModules.h"
#include "shell/Navigator.h"
#include "shell/NavigatorMachine.h"
#include "shell/QURORoutes.h"
#include "shell/QUROVantrelMessageCenter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
// These addresses are only compared, never loaded.
const QUrl kFilterPage("qrc:/test/FilterPage.qml");
const QUrl kSearchPage("qrc:/test/SearchPage.qml");
const QUrl kTabArea("qrc:/test/TabArea.qml");

// Can be called by several tests, since registering a name again replaces its entry.
void registerTestRoutes()
{
    registerFeatureModules();
    QURORoutes::instance().registerRoutesWithMap({{"filterpage", {kFilterPage}}, {"/search", {kSearchPage}}});
}
} // namespace

TEST(Routes, NamesAreExactAndLaterRegistrationsReplace)
{
    registerTestRoutes();
    auto &routes = QURORoutes::instance();
    EXPECT_TRUE(routes.isSupportVantrelRouteJump("/search"));
    // The slash is part of the name, so "/search" is not found as "search".
    EXPECT_FALSE(routes.isSupportVantrelRouteJump("search"));
    EXPECT_FALSE(routes.isSupportVantrelRouteJump("kQUROHomeUnknownPage"));
    routes.registerRoutesWithMap({{"/search", {kTabArea}}});
    EXPECT_EQ(routes.page("/search")->component, kTabArea);
    routes.registerRoutesWithMap({{"/search", {kSearchPage}}});
}

TEST(ContentNavigator, TablePagesHideTheTopBarUnknownNamesShowTheTabArea)
{
    registerTestRoutes();
    Navigator nav;
    nav.setContentNavigator(true);
    nav.setFallbackComponent(kTabArea);
    nav.setFallbackProperties({{"topBar", "the tab bar"}});
    EXPECT_EQ(nav.currentRoute(), "/home");

    int videoStops = 0;
    QUROVantrelMessageCenter::shareInstance()->registerMessage("kVideoStop", [&](const QVariantMap &) { ++videoStops; });
    // A spy records only what is emitted after it is created, so all three come before the first
    // push.
    QSignalSpy pushes(&nav, &Navigator::pushRequested);
    QSignalSpy hides(&nav, &Navigator::topBarHideRequested);
    QSignalSpy fallbacks(&nav, &Navigator::fallbackPushed);

    nav.push("filterpage", {{"label", "cartoon"}});
    ASSERT_EQ(pushes.size(), 1);
    EXPECT_EQ(pushes[0][0].toUrl(), kFilterPage);
    EXPECT_EQ(pushes[0][1].toMap(), (QVariantMap{{"label", "cartoon"}}));
    // The third argument carries the fallback properties, which a page from the table does not
    // get.
    EXPECT_TRUE(pushes[0][2].toMap().isEmpty());
    EXPECT_EQ(hides.size(), 1);
    EXPECT_EQ(fallbacks.size(), 0);

    nav.push("kQUROHomeUnknownPage");
    ASSERT_EQ(pushes.size(), 2);
    EXPECT_EQ(pushes[1][0].toUrl(), kTabArea);
    EXPECT_EQ(pushes[1][2].toMap(), (QVariantMap{{"topBar", "the tab bar"}}));
    EXPECT_EQ(hides.size(), 1);
    EXPECT_EQ(fallbacks.size(), 1);
    // Both pushes post kVideoStop, the fallback one included. The depth is the first page plus
    // two.
    EXPECT_EQ(videoStops, 2);
    EXPECT_EQ(nav.depth(), 3);
    QUROVantrelMessageCenter::shareInstance()->removeMessage("kVideoStop");
}

TEST(ContentNavigator, MachinePopHidesBackWhenNothingIsLeft)
{
    registerTestRoutes();
    Navigator nav;
    nav.setContentNavigator(true);
    nav.setFallbackComponent(kTabArea);
    std::vector<bool> backVisibility;
    auto &machine = NavigatorMachine::sharedInstance();
    machine.setContentNavigator(&nav);
    machine.setBackVisibilityCallback([&](bool visible) { backVisibility.push_back(visible); });

    nav.push("/search");
    nav.push("filterpage");
    // The depth goes from 3 to 2 here without a report; the next pop reaches 1 and reports false.
    machine.pop();
    EXPECT_TRUE(backVisibility.empty());
    machine.pop();
    EXPECT_EQ(backVisibility, std::vector<bool>{false});
    machine.pop(); // nothing left: no effect
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(backVisibility.size(), 1u);

    // A fallback page is left through the back control; going back to the
    // first page by any path hides it again.
    backVisibility.clear();
    nav.push("someRouteWithoutPage");
    EXPECT_EQ(backVisibility, std::vector<bool>{true});
    // This bypasses the machine, yet its callback still hears of the return.
    nav.popToFirst();
    EXPECT_EQ(backVisibility, (std::vector<bool>{true, false}));
    // The callback refers to a local vector and the machine points to a local navigator, so both
    // are cleared before they go out of scope.
    machine.setBackVisibilityCallback({});
    machine.setContentNavigator(nullptr);
}

TEST(RootNavigator, UnknownNamesAreNotPushed)
{
    Navigator nav;
    QSignalSpy pushes(&nav, &Navigator::pushRequested);
    // A Navigator is a root one unless told otherwise. The test relies on this name not being in
    // the shared table.
    nav.push("mine/vipBuy");
    EXPECT_EQ(pushes.size(), 0);
    EXPECT_EQ(nav.depth(), 1);
}
