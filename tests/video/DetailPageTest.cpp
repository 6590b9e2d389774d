#include "video/CopyrightConfig.h"
#include "video/VideoDetailVM.h"

#include "TestClip.h"
#include "VideoService.h"

#include "shell/QUROVantrelMessageCenter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace {

const QUrl kPage(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Video/VideoDetailPage.qml"));

void scriptProgramme(VideoService &service, bool collected, const std::string &verdict = "SYS00000")
{
    Json episodes = Json::array();
    for (int i = 1; i <= 12; ++i)
        episodes.push_back(episode("id" + std::to_string(i), "e" + std::to_string(i)));
    service.ok("/common/queryResItemDetail/v2", Json{{"id", "id12"}, {"alyId", "e12"}, {"programTitle", "小猪佩奇"},
                                                     {"programIntro", "一只小猪"}, {"videoType", "VIPVIDEO"},
                                                     {"programCollectStatus", collected}, {"playNumber", 12345}});
    service.ok("/common/queryResItems", Json{{"resItems", episodes}});
    service.ok("/common/copyright/watchEveryDay", Json{{"resItems", Json::array()}});
    service.ok("/common/getVipHistoryVideos", Json::array());
    service.ok("/common/collectOption", nullptr);
    service.ok("/urm/collectOption", nullptr);
    service.raw("/common/copyright/video", Json{{"msgCd", verdict}});
    service.raw("/aly/getPlayAddressList", Json{{"body", {{"playInfo", Json::array()}}}});
}

class DetailPageTest : public ::testing::Test
{
protected:
    void SetUp() override { CopyrightConfig::setRegionId(1); }

    QQuickItem *load(const QVariantMap &arguments, QSizeF size = {1200, 700})
    {
        QQmlComponent component(&engine, kPage);
        auto *object = component.createWithInitialProperties({{"pageArguments", arguments}});
        EXPECT_TRUE(object) << component.errorString().toStdString();
        page.reset(qobject_cast<QQuickItem *>(object));
        if (page)
            page->setSize(size);
        return page.get();
    }
    template <class T = QQuickItem>
    T *find(const char *name) { return page->findChild<T *>(QString::fromLatin1(name)); }
    VideoDetailVM *vm() { return find<VideoDetailVM>("videoDetailVM"); }

    VideoService service;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> page;
};

} // namespace

TEST_F(DetailPageTest, ProgrammePageShowsTheDetailAndFollowsFullScreen)
{
    signInAs(QStringLiteral("tok"), false);
    scriptProgramme(service, true);
    ASSERT_TRUE(load({{"itemId", ""}, {"videoId", "id12"}}));
    ASSERT_TRUE(waitFor([&] { return vm()->hasVideo() && vm()->episodes().size() == 12; }));
    EXPECT_FALSE(vm()->isEducation());
    EXPECT_EQ(service.bodies("/common/queryResItemDetail/v2").at(0), Json({{"resId", "id12"}}));
    EXPECT_TRUE(QUROVantrelMessageCenter::shareInstance()->isRegistered(messages::kDesktopFullscreen));

    EXPECT_EQ(find("videoTitle")->property("text").toString(), QStringLiteral("小猪佩奇"));
    EXPECT_EQ(find("playingSummary")->property("text").toString(), QStringLiteral("更新到第12集"));
    EXPECT_EQ(find("videoHeat")->property("text").toString(), QStringLiteral("1.23万"));
    EXPECT_TRUE(vm()->episodes().last().toMap()["playing"].toBool());
    EXPECT_EQ(vm()->playingIndex(), 11);

    // Favourite: filled at once, hollow after the request has come back.
    auto *favourite = find("favouriteIcon");
    EXPECT_TRUE(favourite->property("filled").toBool());
    vm()->tapFavourite();
    ASSERT_TRUE(waitFor([&] { return !favourite->property("filled").toBool(); }));

    // Maximised: only the player.
    auto *info = find("informationArea");
    auto *right = find("rightFrame");
    EXPECT_TRUE(info->isVisible() && right->isVisible());
    vm()->desktopInfo()->setFullScreen(true);
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(right->isVisible());
    EXPECT_DOUBLE_EQ(find("leftFrame")->width(), 1200);
    vm()->desktopInfo()->setFullScreen(false);
    EXPECT_TRUE(info->isVisible() && right->isVisible());

    page.reset();
    EXPECT_FALSE(QUROVantrelMessageCenter::shareInstance()->isRegistered(messages::kDesktopFullscreen));
    signInAs(QString(), false);
}

TEST_F(DetailPageTest, CopyrightRefusalShowsTheRegionPicture)
{
    scriptProgramme(service, false, "VALID00011");
    ASSERT_TRUE(load({{"videoId", "id12"}}));
    ASSERT_TRUE(waitFor([&] { return vm()->hasVideo() && !vm()->playAllowed(); }));
    EXPECT_TRUE(find("regionLimit")->isVisible());
    EXPECT_EQ(find("controllerItem"), nullptr);
}

TEST_F(DetailPageTest, LessonRecommendationOfAProgrammeSwitchesTheProxy)
{
    signInAs(QString(), false);
    service.ok("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", "KN1"}, {"itemId", "it1"}, {"knowledgeName", "画画课"}});
    service.ok("/mkt/queryVideoDetail/v1", Json{{"resItem", {{"id", "lv1"}}}});
    service.ok("/common/queryKnowledgeResItems", Json{{"resItems", Json::array()}});
    service.ok("/common/queryKnowledgeRecommend", Json::array({Json{{"itemId", "p9"}, {"type", 0}, {"title", "节目"}}}));
    scriptProgramme(service, false);
    ASSERT_TRUE(load({{"itemId", "KN1"}}));
    ASSERT_TRUE(waitFor([&] { return vm()->rightItems().size() == 3; }));
    EXPECT_TRUE(vm()->isEducation());
    EXPECT_EQ(vm()->title(), QStringLiteral("画画课"));
    EXPECT_EQ(vm()->rightItems()[0].toMap()["itemType"], -1);

    vm()->tapRightItem(2);
    EXPECT_FALSE(vm()->isEducation());
    ASSERT_TRUE(waitFor([&] { return service.count("/common/queryResItemDetail/v2") == 1; }));
    EXPECT_EQ(service.bodies("/common/queryResItemDetail/v2").at(0), Json({{"resId", "p9"}}));
}

TEST_F(DetailPageTest, PaymentDialogNeedsMoreThanThePrice)
{
    signInAs(QStringLiteral("tok"), false);
    service.ok("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", "KN1"}, {"itemId", "it1"}, {"needPay", 1},
                                                  {"merGoodsOfKnowledge", {{"salesPrice", 30}}}});
    service.ok("/mkt/queryVideoDetail/v1", Json{{"resItem", {{"id", "lv1"}}}});
    service.ok("/acm/queryAc", Json{{"androidBal", 30}, {"appleBal", 12}});
    service.ok("/mer/createOrder", Json{{"orderId", "o1"}});
    ASSERT_TRUE(load({{"itemId", "KN1"}}));
    ASSERT_TRUE(waitFor([&] { return vm()->needToPay(); }));

    vm()->startPayment();
    ASSERT_TRUE(waitFor([&] { return vm()->paymentVisible(); }));
    EXPECT_EQ(vm()->paymentBalance(), 30);
    EXPECT_FALSE(vm()->canPay());
    vm()->submitPayment();
    QTest::qWait(100);
    EXPECT_EQ(service.count("/mer/createOrder"), 0u);
    EXPECT_TRUE(vm()->paymentVisible());

    service.ok("/acm/queryAc", Json{{"androidBal", 10}, {"appleBal", 31}});
    vm()->closePayment();
    vm()->startPayment();
    ASSERT_TRUE(waitFor([&] { return vm()->paymentVisible() && vm()->canPay(); }));
    vm()->submitPayment();
    ASSERT_TRUE(waitFor([&] { return !vm()->paymentVisible(); }));
    EXPECT_FALSE(vm()->needToPay());
    signInAs(QString(), false);
}
