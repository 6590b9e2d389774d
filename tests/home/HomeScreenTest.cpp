/*
 * Drives the QML home page against a scripted local HTTP server and checks what reaches the
 * screen, the view models and the server's request log. SetUp points the API base URL at the
 * server and scripts a tab list and a page; a test then loads the page itself, so it can still
 * change the session or the replies first. From there it acts through synthetic clicks, direct
 * state calls or messages on the shared bus, and finds items by object name under root. Whatever
 * depends on a reply is awaited in the event loop, while most effects of a click or message are
 * checked at once. The readability test builds a small scene of its own instead of the home page.
 */
#include "HomeFixtures.h"
#include "ScriptedHttpServer.h"
#include "WaitFor.h"

#include "FeatureModules.h"
#include "core/Config.h"
#include "home/HomePageState.h"
#include "home/HomeTopBarState.h"
#include "home/HomeTopBarViewModel.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/Navigator.h"
#include "shell/OverlayCenter.h"
#include "shell/QURORoutes.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QUROVantrelMessageCenter.h"

#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "support/Readability.h"
#include "support/VisualTree.h"

#include <gtest/gtest.h>

using namespace homefixtures;

namespace {

const std::string kTabsPath = "/mkt/block/getIndexListNew";
// Pages of different tabs are asked from this one path and told apart by blockIndex in the request
// body, so a test that wants another page for the next tab replaces the single reply.
const std::string kPagePath = "/mkt/block/getByIndex";

// The sections cover the layout rules in one page: the one with 0 is dropped, the user section is
// not shown, and the second advertisement comes after the weekly section yet joins the first one's
// row. Seven sections thus end up as four filled rows.
Json goodPage()
{
    return page("NEW_APP_HOME_PAGE",
                Json::array({section("NEW_APP_HOME_BANNER", "轮播", 3), section("NEW_APP_HOME_CARTOON", "热播动画", 7),
                              section("NEW_APP_HOME_AD1", "广告一", 1), section("NEW_APP_HOME_YE", "空的", 0),
                              section("NEW_APP_ZHOUBO", "周播", 2), section("NEW_APP_HOME_AD2", "广告二", 1),
                              section("APP_MES_USERINFO", "用户", 1)}));
}

// Messages seen on the bus while alive.
struct MessageLog
{
    QStringList seen;
    QList<QVariantMap> bodies;
    explicit MessageLog(const char *name)
    {
        // The callback keeps a pointer to this log, so the log must stay at its address and the
        // registration must be gone before it is destroyed.
        QUROVantrelMessageCenter::shareInstance()->registerMessage(QString::fromLatin1(name),
                                                                   [this](const QVariantMap &body) {
                                                                       // Only the length of this list matters: it grows by
                                                                       // one for each message received.
                                                                       seen << QStringLiteral("x");
                                                                       bodies << body;
                                                                   });
        m_name = QString::fromLatin1(name);
    }
    ~MessageLog() { QUROVantrelMessageCenter::shareInstance()->removeMessage(m_name); }
    QString m_name;
};

class HomeScreenTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Sends QStandardPaths to test locations, so that a run does not read or overwrite the
        // user's own settings and caches.
        QStandardPaths::setTestModeEnabled(true);
    }

    // Singletons are reset after every test: set what this test relies on.
    void SetUp() override
    {
        // A fixed token source keeps these requests independent of the session that
        // AvatarOpensSignInOrPersonalCentre changes.
        QURODioNetWorkRequest::instance()->setTokenSource([] { return QString(); });
        registerFeatureModules();
        // Gives a page to the route that the desktop route message is expected to push in
        // NavigationMessagesOpenDialogsAndPages.
        QURORoutes::instance().registerRoutesWithMap({{"tv/tvPlayer", RoutePage{QUrl("qrc:/player.qml")}}});
        // Each test has a new server object, so the address must be set again, and before
        // loadHomePage starts the first request.
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        server.setReply(kTabsPath, {200, successReply(fiveTabs())});
        server.setReply(kPagePath, {200, successReply(goodPage())});
    }

    void TearDown() override
    {
        // The page goes first, while the engine and the window it uses still exist and before the
        // connections are dropped.
        root.reset();
        // Lets the server stop without waiting for idle keep-alive connections.
        QURODioNetWorkRequest::instance()->manager()->clearConnectionCache();
        // Runs the event loop briefly so that closed connections and deferred deletions are
        // handled before the server is destroyed.
        QTest::qWait(20);
    }

    // Fatal assertions need a function returning void, so the page and its two models are handed
    // to the test through members.
    void loadHomePage()
    {
        window.resize(1280, 800);
        QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/Home/QUROHomePage.qml"));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // This sets only the visual parent, which makes the page draw and receive clicks;
        // ownership stays with root.
        root->setParentItem(window.contentItem());
        // Nothing binds the page to the window's size, so it is given the same 1280 by 800 by
        // hand.
        root->setSize(QSizeF(1280, 800));
        window.show();
        topBar = root->findChild<HomeTopBarViewModel *>();
        state = root->findChild<HomePageState *>();
        ASSERT_TRUE(topBar && state);
    }

    // Gives the first match, or null while the item has not been built, which the waiting loops
    // rely on. Tab pages repeat the same inner names, such as homePageList, so pass the tab page
    // as `under` to avoid finding another tab's item.
    QQuickItem *named(const QString &name, QQuickItem *under = nullptr) const
    {
        const auto found = itemsNamed(under ? under : root.get(), name);
        return found.isEmpty() ? nullptr : found.first();
    }

    QStringList visibleTexts(QQuickItem *under, const char *name) const
    {
        QStringList texts;
        // isVisible also reflects hidden parents, so texts inside a hidden section are left out.
        for (auto *item : itemsNamed(under, QString::fromLatin1(name)))
            if (item->isVisible())
                texts << item->property("text").toString();
        return texts;
    }

    // The templates of each place of a page's section list, "+" between the
    // two of an advertisement row.
    QStringList sectionLayout(QQuickItem *page) const
    {
        // Walks homeSection_0, homeSection_1 and so on until the first missing number, so the
        // result has one entry per place. A place whose loaders hold nothing, or only an item
        // without an object name, yields an empty string.
        QStringList places;
        for (int i = 0;; ++i) {
            auto *place = named(QStringLiteral("homeSection_%1").arg(i), page);
            if (!place)
                return places;
            QStringList names;
            // Children that are not loaders have no "item" property; the conversion then gives
            // null and they are skipped.
            for (auto *loader : place->childItems())
                if (auto *item = loader->property("item").value<QQuickItem *>())
                    names << item->objectName();
            places << names.join(QLatin1Char('+'));
        }
    }

    void clickTab(int index)
    {
        auto *tab = named(QStringLiteral("homeTab_%1").arg(index));
        ASSERT_TRUE(tab);
        // Clicks need window coordinates, so the tab's centre is mapped out of its own coordinate
        // system first.
        const QPointF centre = tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    // Members are destroyed in reverse order: root before the engine that created it and the
    // window that shows it, and the server last.
    ScriptedHttpServer server;
    QQuickWindow window;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    HomeTopBarViewModel *topBar = nullptr;
    HomePageState *state = nullptr;
};

} // namespace

// The tabs arrive, the first tab's page lays out its sections: empty and
// hidden sections dropped, the two advertisements paired in one row.
TEST_F(HomeScreenTest, FirstTabShowsItsSections)
{
    loadHomePage();
    // The event loop has not yet run for the tabs reply at this point, so the loading text must
    // still exist.
    ASSERT_TRUE(named("homeLoadingText"));
    WAIT_EQ(topBar->count(), 8);
    ASSERT_TRUE(waitFor([&] { return bool(!named("homeLoadingText")->isVisible()); }));

    QQuickItem *page = nullptr;
    // The assignment inside the condition leaves `page` pointing at the tab page once the wait
    // succeeds.
    ASSERT_TRUE(waitFor([&] { return bool((page = named("homeTabPage_0"))); }));
    ASSERT_TRUE(waitFor([&] { return bool(named("homePageList", page) && named("homePageList", page)->isVisible()); }));
    // In order: the banner, the cartoon section, both advertisements in one row, the weekly
    // section, and a last place without a named template.
    WAIT_EQ(sectionLayout(page), QStringList({"QUROGlobalSectionTemplateBanner", "QUROGlobalSectionTemplateProgramme",
                                              "QUROGlobalSectionAd+QUROGlobalSectionAd",
                                              "QUROGlobalSectionTemplateProgramme", ""}));
    EXPECT_EQ(visibleTexts(page, "sectionTitle"), QStringList({"热播动画", "周播"}));
    EXPECT_EQ(named("homePageEnd", page)->height(), 100);

    const auto requests = server.requestsTo(kPagePath);
    // Exactly one page request shows that the other tabs are not fetched ahead of being opened.
    ASSERT_EQ(requests.size(), 1u);
    // The version and parentId are sent as the string "0", not as a number.
    EXPECT_EQ(Json::parse(requests[0].body), Json({{"version", "0"}, {"blockIndex", "NEW_APP_HOME_PAGE"},
                                                   {"parentId", "0"}}));
}

// A page that cannot be read says so and offers "重新加载", which loads it
// once the service answers; the other tabs, built before or after, keep
// working and keep their scroll position.
TEST_F(HomeScreenTest, BadPagesSayWhatFailedAndReload)
{
    loadHomePage();
    QQuickItem *first = nullptr;
    ASSERT_TRUE(waitFor([&] {
        first = named("homeTabPage_0");
        return first && named("homePageList", first) && named("homePageList", first)->isVisible();
    }));
    auto *list = named("homePageList", first);
    // The list needs its sections laid out before it can hold a scroll offset of 300.
    ASSERT_TRUE(waitFor([&] { return bool(list->property("contentHeight").toReal() > 900); }));
    list->setProperty("contentY", 300);

    // Both pages arrive as successful replies and fail only when their content is read: one block
    // has nothing but a name, the other carries an elementHeight of 5.
    const struct
    {
        int tab;
        Json page;
    } badPages[] = {{1, page("X", Json::array({Json{{"blockName", "无编号"}}}))},
                    {3, page("X", Json::array({section("NEW_APP_ZHOUBO", "错", 1, {{"elementHeight", 5}})}))}};
    for (const auto &bad : badPages) {
        // The reply has to be in place before the click, because opening the tab for the first
        // time sends the request.
        server.setReply(kPagePath, {200, successReply(bad.page)});
        const size_t before = server.requestsTo(kPagePath).size();
        clickTab(bad.tab);
        WAIT_EQ(server.requestsTo(kPagePath).size(), before + 1);
        const auto sent = Json::parse(server.requestsTo(kPagePath).back().body);
        EXPECT_EQ(sent["blockIndex"], bad.tab == 1 ? "NEW_APP_CARTOON_PAGE" : "NEW_APP_ZONGYI_PAGE");
        auto *tabPage = named(QStringLiteral("homeTabPage_%1").arg(bad.tab));
        auto *status = named("homePageLoadingText", tabPage);
        ASSERT_TRUE(status);
        // A counted request only proves that the server was asked; the text changes once the
        // client has handled the answer.
        ASSERT_TRUE(waitFor([&] { return status->property("text").toString() != "数据加载中..."; }));
        EXPECT_TRUE(status->isVisible());
        EXPECT_EQ(status->property("text").toString(), "页面内容加载失败：返回的数据无法读取");
        EXPECT_TRUE(named("loadStateReload", tabPage)->isVisible());
    }

    // Changing the reply loads nothing by itself, so the failed tab 3 recovers only through the
    // click on its reload control.
    server.setReply(kPagePath, {200, successReply(goodPage())});
    auto *third = named("homeTabPage_3");
    auto *reload = named("loadStateReload", third);
    const QPointF centre = reload->mapToScene(QPointF(reload->width() / 2, reload->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(waitFor([&] { return named("homePageList", third) && named("homePageList", third)->isVisible(); }));
    EXPECT_FALSE(named("homePageLoadingText", third)->isVisible());

    clickTab(0);
    ASSERT_TRUE(waitFor([&] { return bool(first->isVisible()); }));
    EXPECT_EQ(list->property("contentY").toReal(), 300);
    // Four requests: tab 0, tab 1, tab 3 and the reload of tab 3. Going back to tab 0 adds none,
    // since its page was kept.
    EXPECT_EQ(server.requestsTo(kPagePath).size(), 4u);
}

// Choosing the current tab again posts nothing, while each change posts one video stop and sets
// the top bar for the new tab. Choosing a tab while another page is pushed also returns the
// content to /home.
TEST_F(HomeScreenTest, TabTapsFollowTheRules)
{
    loadHomePage();
    // The steps below use indexes up to 7, so all eight entries must have arrived first.
    WAIT_EQ(topBar->count(), 8);
    MessageLog stops(messages::kVideoStop);

    // Tab 0 is already current after loading.
    state->clickIndex(0);
    EXPECT_TRUE(stops.seen.isEmpty());

    const struct
    {
        int index;
        bool topBarVisible;
    } steps[] = {{4, false}, {1, true}, {5, false}, {7, false}, {3, true}};
    for (const auto &step : steps) {
        state->clickIndex(step.index);
        EXPECT_EQ(topBar->currentIndex(), step.index);
        EXPECT_EQ(topBar->topBarVisible(), step.topBarVisible) << step.index;
        EXPECT_EQ(named("homeTopBar")->isVisible(), step.topBarVisible) << step.index;
    }
    // Each of the five steps moves to a different tab than the one before, hence five stops.
    EXPECT_EQ(stops.seen.size(), 5);
    EXPECT_EQ(topBar->tabs()->pages()[7].typeName, "QUROMineScreenPadPage");
    EXPECT_EQ(topBar->tabs()->pages()[2].typeName, topBar->placeholderTypeName());

    auto *content = root->findChild<Navigator *>("contentNavigator");
    ASSERT_TRUE(content);
    content->push("someUnknownPage");
    // Hidden by hand, so that the bar seen at the end can only come from the tab choice that pops
    // the pushed page.
    topBar->setTopBarVisible(false);
    ASSERT_EQ(content->depth(), 2);
    state->clickIndex(1);
    EXPECT_EQ(content->depth(), 1);
    EXPECT_EQ(content->currentRoute(), "/home");
    EXPECT_TRUE(topBar->topBarVisible());
}

// A route without a page of its own shows the tab content area with its
// tabs and the top bar's back control, which leads back.
TEST_F(HomeScreenTest, RouteWithoutPageShowsTheTabAreaWithBack)
{
    loadHomePage();
    WAIT_EQ(topBar->count(), 8);
    auto *content = root->findChild<Navigator *>("contentNavigator");
    auto *pages = named("contentPages");
    ASSERT_TRUE(content && pages);
    // Starting with a hidden bar makes its later visibility proof that the push brought it back.
    topBar->setTopBarVisible(false);

    content->push("someRouteWithoutPage", {{"searchText", "熊猫"}});
    auto *fallback = pages->property("currentItem").value<QQuickItem *>();
    ASSERT_TRUE(fallback);
    // Searches under the fallback, because the home page beneath has a homeTabPage_0 of its own.
    ASSERT_TRUE(waitFor([&] { return named("homeTabPage_0", fallback) != nullptr; }));
    EXPECT_FALSE(named("homeLoadingText", fallback)->isVisible());
    auto *back = named("topBarBack");
    EXPECT_TRUE(named("homeTopBar")->isVisible());
    ASSERT_TRUE(back->isVisible());

    QTest::mouseClick(&window, Qt::LeftButton, {}, back->mapToScene(QPointF(5, 5)).toPoint());
    EXPECT_EQ(content->depth(), 1);
    EXPECT_FALSE(back->isVisible());
}

// Messages take effect during the post itself, so each check follows without waiting.
TEST_F(HomeScreenTest, NavigationMessagesOpenDialogsAndPages)
{
    loadHomePage();
    auto *center = QUROVantrelMessageCenter::shareInstance();

    auto *overlay = OverlayCenter::instance();
    center->vantrelPostNotification(messages::kDesktopLoginTip);
    EXPECT_TRUE(overlay->signInOpen());
    // The overlay centre is shared, so each dialog is closed before the next step.
    overlay->closeSignIn();

    center->vantrelPostNotification(messages::kDesktopNotFound, {{"url", "quro://zurma/mine/orders"}});
    EXPECT_TRUE(overlay->downloadGuideOpen());
    EXPECT_EQ(overlay->downloadGuideRoute(), "quro://zurma/mine/orders");
    overlay->closeDownloadGuide();

    Navigator rootNavigator;
    QUROMethodChannel::instance()->setRootNavigator(&rootNavigator);
    MessageLog stops(messages::kVideoStop);
    QSignalSpy pushes(&rootNavigator, &Navigator::pushRequested);
    center->vantrelPostNotification(messages::kDesktopRoute, {{"videoId", "v42"}});
    EXPECT_EQ(stops.seen.size(), 1);
    EXPECT_EQ(rootNavigator.currentRoute(), "tv/tvPlayer");
    ASSERT_EQ(pushes.size(), 1);
    // The second argument of pushRequested carries the parameters, so the video id must arrive
    // there unchanged.
    EXPECT_EQ(pushes[0][1].toMap().value("videoId"), "v42");
    // The navigator is a local variable, so the shared channel must let go of it before the test
    // returns.
    QUROMethodChannel::instance()->setRootNavigator(nullptr);

    topBar->setTopBarVisible(false);
    center->vantrelPostNotification(messages::kDesktopPartGoBack);
    EXPECT_TRUE(topBar->topBarVisible());
}

// Signed out, the avatar asks for the sign-in dialog; signed in, it opens
// the personal centre.
TEST_F(HomeScreenTest, AvatarOpensSignInOrPersonalCentre)
{
    auto *session = QUROUserInfoViewModel::shareInstance();
    // The session is a shared singleton, so the signed-out start is set explicitly before the page
    // loads.
    session->excuteExitAndUpdate();
    loadHomePage();
    WAIT_EQ(topBar->count(), 8);
    auto *avatar = named("topBarAvatar");
    ASSERT_TRUE(avatar);
    const auto tapAvatar = [&] {
        QTest::mouseClick(&window, Qt::LeftButton, {}, avatar->mapToScene(QPointF(17, 17)).toPoint());
    };
    auto *overlay = OverlayCenter::instance();

    tapAvatar();
    EXPECT_TRUE(overlay->signInOpen());
    EXPECT_EQ(topBar->currentIndex(), 0);
    overlay->closeSignIn();

    // The page is already open here, so the avatar must follow a session that changes underneath
    // it.
    session->applyHostUpdate(QStringLiteral("tok-home"), QStringLiteral("小明"), QStringLiteral("7"), std::nullopt, false);
    tapAvatar();
    EXPECT_FALSE(overlay->signInOpen());
    // The personal centre is tab 7, one of the tabs that hide the top bar.
    EXPECT_EQ(topBar->currentIndex(), 7);
    EXPECT_FALSE(named("homeTopBar")->isVisible());
    session->excuteExitAndUpdate();
}

// The top bar floats over the page: its texts stay readable over white
// pages, light banners, dark pictures and anything in between.
TEST_F(HomeScreenTest, TopBarTextsStayReadableOverAnyContent)
{
    // Each row gives the two ends of a vertical gradient behind the bar. Equal colours make a flat
    // background, while white to black within 70 pixels puts the texts over middle tones.
    const struct
    {
        const char *name;
        const char *top;
        const char *bottom;
    } rows[] = {
        {"white page", "#ffffff", "#ffffff"},      {"page background", "#f6f6f6", "#f6f6f6"},
        {"light banner", "#fff2b8", "#bfe8ff"},    {"mid grey", "#8a8a8a", "#8a8a8a"},
        {"dark picture", "#000000", "#202020"},    {"light over dark", "#ffffff", "#000000"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral(R"(
            import QtQuick
            import Zurma.Home
            Rectangle {
                property color topColor
                property color bottomColor
                gradient: Gradient {
                    GradientStop { position: 0; color: topColor }
                    GradientStop { position: 1; color: bottomColor }
                }
                QUROHomeRigthTopbar { objectName: "bar"; anchors.left: parent.left; anchors.right: parent.right }
            })").toUtf8(), QUrl("qrc:/topbar-test.qml"));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // Initial properties are set as part of creation, so the gradient never shows default
        // colours.
        root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{"topColor", QColor(row.top)}, {"bottomColor", QColor(row.bottom)}})));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(1160, 70));
        window.resize(1160, 70);
        window.show();
        // The window must be on screen before its contents are judged.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Hides the fixture's member of the same name, which stays null because loadHomePage is
        // not called here.
        auto *state = root->findChild<HomeTopBarState *>();
        ASSERT_TRUE(state);
        state->setBackVisible(true);
        QQuickItem *bar = named("bar");
        // A hidden text could not count as unreadable, so all three controls must be visible for
        // an empty result to mean anything.
        for (const char *shown : {"topBarBack", "topBarParental", "topBarSearch"})
            ASSERT_TRUE(named(QString::fromLatin1(shown))->isVisible()) << shown;
        const QStringList unreadable = unreadableTexts(window, bar, 4.5);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join("; ").toStdString();
        // Clears the window for the next row, so two bars never overlap.
        root.reset();
    }
}
