#include "HomeFixtures.h"
#include "ScriptedHttpServer.h"

#include "core/Config.h"
#include "home/HomeTopBarViewModel.h"
#include "home/QUROHomePageState.h"
#include "network/QURODioNetWorkRequest.h"
#include "shell/Navigator.h"
#include "shell/QURORoutes.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QUROVantrelMessageCenter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace homefixtures;

namespace {

const std::string kTabsPath = "/mkt/block/getIndexListNew";
const std::string kPagePath = "/mkt/block/getByIndex";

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
        QUROVantrelMessageCenter::shareInstance()->registerMessage(QString::fromLatin1(name),
                                                                   [this](const QVariantMap &body) {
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
        QStandardPaths::setTestModeEnabled(true);
        QURODioNetWorkRequest::instance()->setTokenSource([] { return QString(); });
        QURORoutes::instance().registerRoutesWithMap({{"tv/tvPlayer", RoutePage{QUrl("qrc:/player.qml")}}});
    }

    void SetUp() override
    {
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        server.setReply(kTabsPath, {200, envelope(fiveTabs())});
        server.setReply(kPagePath, {200, envelope(goodPage())});
    }

    void loadHomePage()
    {
        window.resize(1280, 800);
        QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/Home/QUROHomePage.qml"));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(1280, 800));
        window.show();
        topBar = root->findChild<HomeTopBarViewModel *>();
        state = root->findChild<QUROHomePageState *>();
        ASSERT_TRUE(topBar && state);
    }

    QQuickItem *named(const QString &name, QQuickItem *under = nullptr) const
    {
        return (under ? under : root.get())->findChild<QQuickItem *>(name);
    }

    QStringList visibleTexts(QQuickItem *under, const char *name) const
    {
        QStringList texts;
        for (auto *item : under->findChildren<QQuickItem *>(QString::fromLatin1(name)))
            if (item->isVisible())
                texts << item->property("text").toString();
        return texts;
    }

    void clickTab(int index)
    {
        auto *tab = named(QStringLiteral("homeTab_%1").arg(index));
        ASSERT_TRUE(tab);
        const QPointF centre = tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    ScriptedHttpServer server;
    QQuickWindow window;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    HomeTopBarViewModel *topBar = nullptr;
    QUROHomePageState *state = nullptr;
};

} // namespace

// The tabs arrive, the first tab's page lays out its sections: empty and
// hidden sections dropped, the two advertisements paired in one row.
TEST_F(HomeScreenTest, FirstTabShowsItsSections)
{
    loadHomePage();
    ASSERT_TRUE(named("homeLoadingText"));
    QTRY_COMPARE(topBar->count(), 8);
    QTRY_VERIFY(!named("homeLoadingText")->isVisible());

    QQuickItem *page = nullptr;
    QTRY_VERIFY((page = named("homeTabPage_0")));
    QTRY_VERIFY(named("homePageList", page) && named("homePageList", page)->isVisible());
    QTRY_COMPARE(visibleTexts(page, "sectionTitle"),
                 QStringList({"轮播", "热播动画", "广告一", "广告二", "周播"}));
    EXPECT_EQ(page->findChildren<QQuickItem *>("QUROGlobalSectionTemplateProgramme").size(), 2);
    EXPECT_EQ(named("homePageEnd", page)->height(), 100);

    const auto requests = server.requestsTo(kPagePath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Json::parse(requests[0].body), Json({{"version", "0"}, {"blockIndex", "NEW_APP_HOME_PAGE"},
                                                   {"parentId", "0"}}));
}

// A page that cannot be read keeps its loading text; the other tabs, built
// before or after, keep working and keep their scroll position.
TEST_F(HomeScreenTest, BadPagesStayLoadingAndOthersKeepState)
{
    loadHomePage();
    auto *first = named("homeTabPage_0");
    QTRY_VERIFY(first && named("homePageList", first) && named("homePageList", first)->isVisible());
    auto *list = named("homePageList", first);
    QTRY_VERIFY(list->property("contentHeight").toReal() > 900);
    list->setProperty("contentY", 300);

    const struct
    {
        int tab;
        Json page;
    } badPages[] = {{1, page("X", Json::array({Json{{"blockName", "无编号"}}}))},
                    {3, page("X", Json::array({section("NEW_APP_ZHOUBO", "错", 1, {{"elementHeight", 5}})}))}};
    for (const auto &bad : badPages) {
        server.setReply(kPagePath, {200, envelope(bad.page)});
        const size_t before = server.requestsTo(kPagePath).size();
        clickTab(bad.tab);
        QTRY_COMPARE(server.requestsTo(kPagePath).size(), before + 1);
        QTest::qWait(200);
        auto *loading = named("homePageLoadingText", named(QStringLiteral("homeTabPage_%1").arg(bad.tab)));
        ASSERT_TRUE(loading);
        EXPECT_TRUE(loading->isVisible());
        EXPECT_EQ(loading->property("text").toString(), "数据加载中...");
    }

    clickTab(0);
    QTRY_VERIFY(first->isVisible());
    EXPECT_EQ(list->property("contentY").toReal(), 300);
    EXPECT_EQ(server.requestsTo(kPagePath).size(), 3u);
}

TEST_F(HomeScreenTest, TabTapsFollowTheRules)
{
    loadHomePage();
    QTRY_COMPARE(topBar->count(), 8);
    MessageLog stops(messages::kVideoStop);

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
    EXPECT_EQ(stops.seen.size(), 5);
    EXPECT_EQ(topBar->tabs()->pages()[7].typeName, "QUROMineScreenPadPage");
    EXPECT_EQ(topBar->tabs()->pages()[2].typeName, topBar->placeholderTypeName());

    auto *content = root->findChild<Navigator *>("contentNavigator");
    ASSERT_TRUE(content);
    content->push("someUnknownPage");
    topBar->setTopBarVisible(false);
    ASSERT_EQ(content->depth(), 2);
    state->clickIndex(1);
    EXPECT_EQ(content->depth(), 1);
    EXPECT_EQ(content->currentRoute(), "/home");
    EXPECT_TRUE(topBar->topBarVisible());
}

TEST_F(HomeScreenTest, NavigationMessagesOpenDialogsAndPages)
{
    loadHomePage();
    auto *center = QUROVantrelMessageCenter::shareInstance();

    center->vantrelPostNotification(messages::kDesktopLoginTip);
    auto *login = root->findChild<QObject *>("loginDialogLoader");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->property("source").toUrl(),
              QUrl("qrc:/qt-project.org/imports/Zurma/Mine/QUROLoginRegister.qml"));
    if (auto *dialog = login->property("item").value<QObject *>()) {
        QMetaObject::invokeMethod(dialog, "closed");
        EXPECT_TRUE(login->property("source").toUrl().isEmpty());
    }

    center->vantrelPostNotification(messages::kDesktopNotFound, {{"url", "quro://zurma/mine/orders"}});
    auto *guide = root->findChild<QObject *>("downloadGuideLoader");
    ASSERT_TRUE(guide->property("active").toBool());
    auto *qr = named("downloadGuideQr");
    ASSERT_TRUE(qr);
    EXPECT_TRUE(qr->property("source").toUrl().toString().startsWith("image://qr/"));
    EXPECT_EQ(named("downloadGuideText")->property("text").toString(), "该功能使用手机或Pad体验更佳\n扫描二维码");
    QMetaObject::invokeMethod(named("downloadGuideBackdrop"), "tapped");
    EXPECT_FALSE(guide->property("active").toBool());

    Navigator rootNavigator;
    QUROMethodChannel::instance()->setRootNavigator(&rootNavigator);
    MessageLog stops(messages::kVideoStop);
    QSignalSpy pushes(&rootNavigator, &Navigator::pushRequested);
    center->vantrelPostNotification(messages::kDesktopRoute, {{"videoId", "v42"}});
    EXPECT_EQ(stops.seen.size(), 1);
    EXPECT_EQ(rootNavigator.currentRoute(), "tv/tvPlayer");
    ASSERT_EQ(pushes.size(), 1);
    EXPECT_EQ(pushes[0][1].toMap().value("videoId"), "v42");
    QUROMethodChannel::instance()->setRootNavigator(nullptr);

    topBar->setTopBarVisible(false);
    center->vantrelPostNotification(messages::kDesktopPartGoBack);
    EXPECT_TRUE(topBar->topBarVisible());
}

// Signed out, the avatar asks for the sign-in dialog.
TEST_F(HomeScreenTest, AvatarWhileSignedOutShowsSignIn)
{
    loadHomePage();
    QTRY_COMPARE(topBar->count(), 8);
    auto *avatar = named("topBarAvatar");
    ASSERT_TRUE(avatar);
    QTRY_VERIFY(avatar->isVisible() && avatar->width() > 0);
    const QPointF centre = avatar->mapToScene(QPointF(17, 17));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_FALSE(root->findChild<QObject *>("loginDialogLoader")->property("source").toUrl().isEmpty());
    EXPECT_EQ(topBar->currentIndex(), 0);
}
