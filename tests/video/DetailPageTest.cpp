/*
 * Drives the detail page's QML and its view model against a scripted service, and checks what the
 * page shows, requests and notifies. A test scripts the replies first, calls load(), and waits for
 * a state of the view model before it looks at items, since the replies arrive through the event
 * loop. The page is put into a window with show() where drawn pixels or mouse clicks matter. The
 * session, the message handlers and the parental guard live outside the fixture, so what one test
 * sets can still hold in the next unless it is put back.
 */
#include "video/CopyrightConfig.h"
#include "media/MpvPlayer.h"
#include "video/QUROVideoPlayControllerItem.h"
#include "video/VideoDetailVM.h"

#include "ParentalGuard.h"

#include "TestClip.h"
#include "VideoService.h"

#include "core/LoadingOverlay.h"
#include "shell/Navigator.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QURORoutes.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "shell/VipBuyFlow.h"
#include "support/NotifyCounts.h"
#include "support/Readability.h"
#include "support/VisualTree.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QUrl kPage(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Video/VideoDetailPage.qml"));

void scriptDetailProgramme(VideoService &service, bool collected, const std::string &verdict = "SYS00000")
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

// Lists around the programme: related videos, "猜你喜欢" and earlier seasons.
void scriptLists(VideoService &service)
{
    // Replaces the two empty lists of scriptDetailProgramme, so it has to be called after it. The
    // right-hand list then has six rows: the VIP card, a heading, two related videos, another
    // heading and one earlier season.
    service.ok("/common/copyright/watchEveryDay", Json{{"resItems", {episode("w1", "wa1", "EXCVIDEO"), episode("w2", "wa2", "SELFVIDEO")}}});
    service.ok("/common/getVipHistoryVideos",
               Json::array({Json{{"itemId", "h1"}, {"title", "小猪佩奇 第一季"}, {"topicTitle", "2022"}, {"coverUrl", "http://img/h1"}}}));
}

class DetailPageTest : public ::testing::Test
{
protected:
    // The region is a static setting, so each test starts by giving it the same value.
    void SetUp() override { CopyrightConfig::setRegionId(1); }

    // Builds the page with its arguments as initial properties, so they are in place before the
    // component completes. Returns null, with the QML errors recorded as a failure, when the page
    // cannot be built. An earlier page is deleted only after the new one exists, which is why
    // tests that load in a loop reset `page` at the end of each round.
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
    // The loaded page in a window of its size, so that it is drawn.
    void show()
    {
        // This sets the visual parent only; `page` keeps the ownership, so the window does not
        // delete the item.
        page->setParentItem(window.contentItem());
        window.resize(page->size().toSize());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Searches the QObject tree and returns a match whether it is shown or not, so a test can look
    // at hidden items. Null means that no such object was created.
    template <class T = QQuickItem>
    T *find(const char *name) { return page->findChild<T *>(QString::fromLatin1(name)); }
    QQuickItem *visibleItem(const char *name)
    {
        // Unlike find(), this walks the visual tree and passes over hidden items, for names where
        // the one on screen is wanted.
        const auto items = itemsNamed(page.get(), QString::fromLatin1(name), true);
        return items.isEmpty() ? nullptr : items.first();
    }
    VideoDetailVM *vm() { return find<VideoDetailVM>("videoDetailVM"); }
    CoinPayment *payment() { return vm()->payment(); }

    // Destroyed in reverse order: the page goes first, then the window it was drawn in and the
    // engine that made it, and the service last, so that it is there as long as the page can send
    // requests.
    VideoService service;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
};

} // namespace

// Takes one page through loading, a favourite tap, full screen and destruction.
TEST_F(DetailPageTest, ProgrammePageShowsTheDetailAndFollowsFullScreen)
{
    signInAs(QStringLiteral("tok"), false);
    scriptDetailProgramme(service, true);
    // A page whose play address fails reloads when the network answers again,
    // and a reload in the middle would undo the favourite tap below.
    service.raw("/layout/api/v1/video/id12/play", Json{{"playUrl", TestClips::instance().longClip().toStdString()}});
    // An empty itemId does not make this a lesson: the page goes by the videoId, which the request
    // body below has to carry.
    ASSERT_TRUE(load({{"itemId", ""}, {"videoId", "id12"}}));
    ASSERT_TRUE(waitFor([&] { return vm()->hasVideo() && vm()->episodes()->count() == 12; }));
    EXPECT_FALSE(vm()->isEducation());
    EXPECT_EQ(service.bodies("/common/queryResItemDetail/v2").at(0), Json({{"resId", "id12"}}));
    EXPECT_TRUE(QUROVantrelMessageCenter::shareInstance()->isRegistered(messages::kDesktopFullscreen));

    EXPECT_EQ(find("videoTitle")->property("text").toString(), QStringLiteral("小猪佩奇"));
    EXPECT_EQ(find("playingSummary")->property("text").toString(), QStringLiteral("更新到第12集"));
    // From 10,000 plays on the count is shown in units of 万: 12345 / 10000 = 1.2345, shown with
    // two decimals.
    EXPECT_EQ(find("videoHeat")->property("text").toString(), QStringLiteral("1.23万"));
    // The scripted detail is id12 / e12, the same as the twelfth episode, hence index 11.
    EXPECT_TRUE(vm()->episodes()->at(11).playing);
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
    // 1200 is the default width of load(): with the right frame hidden, the left one takes all of
    // it.
    EXPECT_DOUBLE_EQ(find("leftFrame")->width(), 1200);
    vm()->desktopInfo()->setFullScreen(false);
    EXPECT_TRUE(info->isVisible() && right->isVisible());

    // The page's full-screen handler has to go with the page; one left behind would be called for
    // an object that no longer exists.
    page.reset();
    EXPECT_FALSE(QUROVantrelMessageCenter::shareInstance()->isRegistered(messages::kDesktopFullscreen));
    signInAs(QString(), false);
}

// A favourite tap notifies the favourite and nothing else of the detail.
TEST_F(DetailPageTest, AFavouriteTapNotifiesOnlyTheFavourite)
{
    signInAs(QStringLiteral("tok"), false);
    scriptDetailProgramme(service, true);
    // A failed play address would reload the page under the tap.
    service.raw("/layout/api/v1/video/id12/play", Json{{"playUrl", TestClips::instance().longClip().toStdString()}});
    ASSERT_TRUE(load({{"videoId", "id12"}}));
    ASSERT_TRUE(waitFor([&] { return vm()->hasVideo() && vm()->episodes()->count() == 12; }));
    // Lets late notifications of the load pass first, since the counting begins when NotifyCounts
    // is constructed.
    runEventsFor(300);

    const NotifyCounts notified(vm());
    vm()->tapFavourite();
    ASSERT_TRUE(waitFor([&] { return !vm()->isCollection(); }));
    // Time for a surplus notification to show up after the expected one.
    runEventsFor(200);
    EXPECT_EQ(notified.counts(), (std::map<std::string, int>{{"isCollection", 1}}));
    signInAs(QString(), false);
}

TEST_F(DetailPageTest, CopyrightRefusalShowsTheRegionPicture)
{
    scriptDetailProgramme(service, false, "VALID00011");
    ASSERT_TRUE(load({{"videoId", "id12"}}));
    ASSERT_TRUE(waitFor([&] { return vm()->hasVideo() && !vm()->playAllowed(); }));
    EXPECT_TRUE(find("regionLimit")->isVisible());
    EXPECT_EQ(find("controllerItem"), nullptr);
}

// A lesson can recommend a programme. A tap on it has to turn the same page from lesson to
// programme, without a new page being loaded.
TEST_F(DetailPageTest, LessonRecommendationOfAProgrammeSwitchesTheProxy)
{
    signInAs(QString(), false);
    service.ok("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", "KN1"}, {"itemId", "it1"}, {"knowledgeName", "画画课"}});
    service.ok("/mkt/queryVideoDetail/v1", Json{{"resItem", {{"id", "lv1"}}}});
    service.ok("/common/queryKnowledgeResItems", Json{{"resItems", Json::array()}});
    service.ok("/common/queryKnowledgeRecommend", Json::array({Json{{"itemId", "p9"}, {"type", 0}, {"title", "节目"},
                                                                   {"subTitle", "认识颜色"}, {"duration", "61"}}}));
    scriptDetailProgramme(service, false);
    ASSERT_TRUE(load({{"itemId", "KN1"}}));
    // The recommendation is the last of three rows, at index 2, behind the row of type -1 and one
    // more.
    ASSERT_TRUE(waitFor([&] { return vm()->rightItems()->count() == 3; }));
    EXPECT_TRUE(vm()->isEducation());
    EXPECT_EQ(vm()->title(), QStringLiteral("画画课"));
    EXPECT_EQ(vm()->rightItems()->at(0).itemType, -1);
    // A lesson's recommendation reads its subtitle and length.
    EXPECT_EQ(vm()->rightItems()->at(2).subtitle, QStringLiteral("认识颜色"));
    // The length comes as seconds in a string: "61" is one minute and one second.
    EXPECT_EQ(vm()->rightItems()->at(2).bottom, QStringLiteral("00:01:01"));

    vm()->tapRightItem(2);
    // Checked without a wait: the switch happens within the tap, before the programme's detail is
    // answered.
    EXPECT_FALSE(vm()->isEducation());
    // Exactly one request also shows that the lesson itself never asked for a programme's detail.
    ASSERT_TRUE(waitFor([&] { return service.count("/common/queryResItemDetail/v2") == 1; }));
    EXPECT_EQ(service.bodies("/common/queryResItemDetail/v2").at(0), Json({{"resId", "p9"}}));
}

// Each kind of entry of a programme's right-hand list: its row, and what a
// tap on it does.
TEST_F(DetailPageTest, RightListRowsAndTapsFollowTheKindOfEntry)
{
    signInAs(QString(), false);
    scriptDetailProgramme(service, false);
    scriptLists(service);
    // Replaces the related videos so that w1 has the e12 of the programme being played. Its row is
    // then marked as playing and shows that in place of its length, while w2 keeps its length.
    service.ok("/common/copyright/watchEveryDay", Json{{"resItems", {episode("w1", "e12"), episode("w2", "wa2")}}});
    // A failed play address would reload the page on its own.
    service.raw("/layout/api/v1/video/id12/play", Json{{"playUrl", TestClips::instance().longClip().toStdString()}});
    // Signed out, a jump asks the host to sign in.
    QStringList sent;
    QUROVantrelMessageCenter::shareInstance()->registerMessage(QString::fromLatin1(messages::kDesktopLoginTip),
                                                               [&](const QVariantMap &) { sent << QStringLiteral("sign in"); });
    ASSERT_TRUE(load({{"videoId", "id12"}}));
    ASSERT_TRUE(waitFor([&] { return vm()->hasVideo() && vm()->rightItems()->count() == 6; }));

    struct Row
    {
        int itemType;
        QString title;
        QString bottom;
        bool playing;
    };
    const Row rows[] = {
        {-1, {}, {}, false},
        {-2, QStringLiteral("猜你喜欢"), {}, false},
        {1, QStringLiteral("第w1集"), QStringLiteral("正在播放"), true},
        {1, QStringLiteral("第w2集"), QStringLiteral("00:02:05"), false},
        {-2, QStringLiteral("往季节目"), {}, false},
        {0, QStringLiteral("小猪佩奇 第一季"), QStringLiteral("2022"), false},
    };
    // The wait above has made sure of six rows, so each index is valid.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const RightItemRecord row = vm()->rightItems()->at(i);
        EXPECT_EQ(row.itemType, rows[i].itemType);
        EXPECT_EQ(row.title, rows[i].title);
        EXPECT_EQ(row.bottom, rows[i].bottom);
        EXPECT_EQ(row.playing, rows[i].playing);
    }

    struct Tap
    {
        const char *name;
        int index;
        std::string loads; // the detail asked for; empty: none
        QStringList jumps;
    };
    // The taps share one page and run in this order. The script answers any detail request with
    // the same programme, so the rows keep their places: index 5 is still the earlier season after
    // w2 has been loaded.
    const Tap taps[] = {
        {"heading", 1, {}, {}},
        {"VIP card, signed out", 0, {}, {QStringLiteral("sign in")}},
        {"related video", 3, "w2", {}},
        {"earlier season", 5, "h1", {}},
    };
    for (const Tap &tap : taps) {
        SCOPED_TRACE(tap.name);
        sent.clear();
        // The service counts over the whole test, so each tap is measured against the counts just
        // before it.
        const std::size_t asked = service.count("/common/queryResItemDetail/v2");
        const std::size_t listed = service.count("/common/getVipHistoryVideos");
        vm()->tapRightItem(tap.index);
        if (tap.loads.empty()) {
            // A request that must not be sent can only be ruled out by giving it time to arrive.
            runEventsFor(100);
            EXPECT_EQ(service.count("/common/queryResItemDetail/v2"), asked);
        } else {
            ASSERT_TRUE(waitFor([&] { return service.count("/common/queryResItemDetail/v2") == asked + 1; }));
            EXPECT_EQ(service.bodies("/common/queryResItemDetail/v2").back(), Json({{"resId", tap.loads}}));
            // The new detail's lists, the last of its load.
            ASSERT_TRUE(waitFor([&] { return service.count("/common/getVipHistoryVideos") > listed; }));
            // The count rises when the request arrives, not when the page has taken in the answer;
            // this pause lets the rows settle before the next tap.
            runEventsFor(100);
        }
        EXPECT_EQ(sent, tap.jumps);
    }
    // The handler refers to the local `sent`, so it is removed before that goes out of scope.
    QUROVantrelMessageCenter::shareInstance()->removeMessage(QString::fromLatin1(messages::kDesktopLoginTip));
}

// Having exactly the price is not enough: 30 coins do not buy a lesson of 30, but 31 do. The test
// then goes through the conditions on the text message code, one at a time, until the order is
// accepted.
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

    payment()->start();
    ASSERT_TRUE(waitFor([&] { return payment()->visible(); }));
    // The two balances are not added up: 30 and 12 count as 30. Further down, 10 and 31 are
    // enough, so the larger one may be either of them.
    EXPECT_EQ(payment()->balance(), 30);
    EXPECT_FALSE(payment()->canPay());
    // Called directly, past the state of any button, so submit() has to refuse by itself.
    payment()->submit();
    runEventsFor(100);
    EXPECT_EQ(service.count("/mer/createOrder"), 0u);
    EXPECT_TRUE(payment()->visible());

    service.ok("/acm/queryAc", Json{{"androidBal", 10}, {"appleBal", 31}});
    // Opening the dialog again makes it ask for the balance anew, which brings in the reply
    // scripted just before.
    payment()->close();
    payment()->start();
    ASSERT_TRUE(waitFor([&] { return payment()->visible() && payment()->canPay(); }));
    // The order waits for the code the user asked for and typed.
    for (const char *typed : {"", "12345", "12345a"}) {
        // No code at all, one of five digits, and one of six characters with a letter in it: none
        // of them may lead to an order, although the balance is now sufficient.
        payment()->setCode(QString::fromLatin1(typed));
        payment()->submit();
    }
    runEventsFor(100);
    EXPECT_EQ(service.count("/mer/createOrder"), 0u);
    service.ok("/mer/sendOrderSmsCode", Json(nullptr));
    payment()->requestCode();
    ASSERT_TRUE(waitFor([&] { return payment()->codeWait() == ResendCountdown::kSeconds; }));
    // Asked again while the countdown runs; this second call must not reach the service.
    payment()->requestCode();
    runEventsFor(100);
    EXPECT_EQ(service.count("/mer/sendOrderSmsCode"), 1u) << "once until the wait is over";
    payment()->setCode(QStringLiteral("403917"));
    payment()->submit();
    ASSERT_TRUE(waitFor([&] { return !payment()->visible(); }));
    EXPECT_EQ(service.bodies("/mer/createOrder").at(0).value("smsCode", ""), "403917");
    EXPECT_FALSE(vm()->needToPay());
    signInAs(QString(), false);
}

// With parental controls on, a coin order waits for the parent's PIN: an
// empty field is not a try, a wrong PIN is refused, the right one orders.
TEST_F(DetailPageTest, CoinPaymentAsksForTheParentalPin)
{
    const QString pin = QStringLiteral("246813");
    QTemporaryDir config;
    ParentalGuard::install(new ParentalGuard({config.path(), {}, 60 * 1000}));
    // Takes the guard out again in its destructor, so that this also happens when an ASSERT leaves
    // the test early. It is declared after the folder and therefore runs before the folder is
    // removed.
    struct BackToNoGuard
    {
        ~BackToNoGuard() { ParentalGuard::install(nullptr); }
    } backToNoGuard;
    // The old PIN is empty because the guard starts in a fresh folder, where none has been set.
    ASSERT_EQ(ParentalGuard::instance().setPin({}, pin), ParentalGuard::PinResult::Accepted);
    signInAs(QStringLiteral("tok"), false);
    service.ok("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", "KN1"}, {"itemId", "it1"}, {"needPay", 1},
                                                  {"merGoodsOfKnowledge", {{"salesPrice", 30}}}});
    service.ok("/mkt/queryVideoDetail/v1", Json{{"resItem", {{"id", "lv1"}}}});
    // One coin above the price of 30, so the balance is not what holds the order back.
    service.ok("/acm/queryAc", Json{{"androidBal", 31}, {"appleBal", 0}});
    service.ok("/mer/createOrder", Json{{"orderId", "o1"}});
    ASSERT_TRUE(load({{"itemId", "KN1"}}));
    ASSERT_TRUE(waitFor([&] { return vm()->needToPay(); }));
    payment()->start();
    ASSERT_TRUE(waitFor([&] { return payment()->visible(); }));
    ASSERT_TRUE(find("paymentPinInput"));
    EXPECT_TRUE(find("paymentPinInput")->isVisible());
    // A well-formed code is filled in beforehand, which leaves the PIN as the one thing that
    // decides.
    payment()->setCode(QStringLiteral("403917"));

    struct Try
    {
        const char *name;
        QString pin;
        bool ordered;
        QString error;
    };
    // The tries follow each other in the same open dialog, so the accepted one has to come last:
    // it closes the dialog.
    const Try tries[] = {
        {"empty field", {}, false, QStringLiteral("请输入家长密码")},
        {"wrong PIN", QStringLiteral("135790"), false, QStringLiteral("密码错误")},
        {"right PIN", pin, true, {}},
    };
    for (const Try &attempt : tries) {
        SCOPED_TRACE(attempt.name);
        payment()->parentalPin()->setPin(attempt.pin);
        payment()->submit();
        if (attempt.ordered) {
            EXPECT_TRUE(waitFor([&] { return !payment()->visible(); }));
        } else {
            runEventsFor(100);
            EXPECT_TRUE(payment()->visible());
        }
        // The count is the total so far: 0 after both refusals, then 1. A refused try that ordered
        // after all would show here.
        EXPECT_EQ(service.count("/mer/createOrder"), attempt.ordered ? 1u : 0u);
        // The last row expects an empty text, so the message of the wrong PIN has to be cleared by
        // the right one.
        EXPECT_EQ(find("paymentPinError")->property("text").toString(), attempt.error);
    }
    signInAs(QString(), false);
}

// Brings the page into each state in turn. Each time the arrow has to be shown near the top left
// corner, stand out from what lies beneath it, and lead back when it is clicked.
TEST_F(DetailPageTest, BackArrowIsThereInEveryState)
{
    enum class State { Loading, DetailFailed, PlayAddressFailed, RegionLimited, FullScreen };
    struct Row
    {
        const char *name;
        State state;
    };
    const Row rows[] = {
        {"loading", State::Loading},
        {"detail failed", State::DetailFailed},
        {"play address failed", State::PlayAddressFailed},
        {"region limited", State::RegionLimited},
        {"full screen", State::FullScreen},
    };
    // The navigator can push only a route it knows, so the page's address is registered for it
    // first.
    QURORoutes::instance().registerRoutesWithMap({{QStringLiteral("tv/tvPlayer"), {kPage}}});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Scripted again for each row, which also replaces the slow or failing detail reply of the
        // row before.
        scriptDetailProgramme(service, false, row.state == State::RegionLimited ? "VALID00011" : "SYS00000");
        // The late answer keeps the page in its loading state while the arrow is examined.
        if (row.state == State::Loading)
            service.ok("/common/queryResItemDetail/v2", Json{{"id", "id12"}}, 3000);
        if (row.state == State::DetailFailed)
            service.server.setReply("/common/queryResItemDetail/v2", {500, R"({"result":500})"});
        // The toast history is shared and grows from row to row, so a new toast is recognised by
        // the size going up.
        const auto toasts = LoadingOverlay::instance()->toastHistory().size();

        Navigator navigator;
        // Gives the back click something to leave: the root and this entry make a depth of 2. The
        // page that is drawn and clicked is the one from load(); its click reaches this navigator
        // through the method channel.
        navigator.push(QStringLiteral("tv/tvPlayer"), {{QStringLiteral("videoId"), QStringLiteral("id12")}});
        ASSERT_EQ(navigator.depth(), 2);
        QUROMethodChannel::instance()->setRootNavigator(&navigator);
        ASSERT_TRUE(load({{"videoId", "id12"}}));
        show();
        switch (row.state) {
        case State::Loading:
            ASSERT_TRUE(waitFor([&] { return service.count("/common/queryResItemDetail/v2") > 0; }));
            break;
        case State::DetailFailed:
            ASSERT_TRUE(waitFor([&] { return LoadingOverlay::instance()->toastHistory().size() > toasts; }));
            EXPECT_FALSE(vm()->hasVideo());
            break;
        case State::PlayAddressFailed: // the play address GET is not scripted: 404
            // Waits for the toast as well, because the request having arrived does not yet mean
            // that its failure has reached the page.
            ASSERT_TRUE(waitFor([&] { return vm()->hasVideo() && service.count("/layout/api/v1/video/id12/play") > 0
                                             && LoadingOverlay::instance()->toastHistory().size() > toasts; }));
            EXPECT_FALSE(vm()->canPlay());
            break;
        case State::RegionLimited:
            ASSERT_TRUE(waitFor([&] { return vm()->hasVideo() && !vm()->playAllowed(); }));
            break;
        case State::FullScreen:
            ASSERT_TRUE(waitFor([&] { return vm()->hasVideo(); }));
            vm()->desktopInfo()->setFullScreen(true);
            break;
        }

        QQuickItem *arrow = visibleItem("backArrow");
        ASSERT_TRUE(arrow);
        // Scene coordinates are needed because the limits below and the mouse click refer to the
        // window, not to the arrow's parent.
        const QRectF box = arrow->mapRectToScene(QRectF(0, 0, arrow->width(), arrow->height()));
        EXPECT_TRUE(QRectF(0, 0, 60, 60).contains(box.center())) << box.x() << "," << box.y();
        // Drawn in a colour that stands out from what is under it.
        arrow->setOpacity(0);
        // With the opacity at 0 the arrow keeps its place in the layout but is not drawn, so the
        // picture holds just the background. The arrow's colour is then taken from its property,
        // and 10 pixels are left out on each side of the box.
        const QImage under = window.grabWindow();
        arrow->setOpacity(1);
        EXPECT_GE(contrastOver(under, box.adjusted(10, 10, -10, -10), arrow->property("color").value<QColor>()), 3.0);

        // A real click through the window, not a call of the handler: an item lying over the arrow
        // would catch it, and the depth would stay at 2.
        QTest::mouseClick(&window, Qt::LeftButton, {}, box.center().toPoint());
        EXPECT_EQ(navigator.depth(), 1);
        // The navigator is local to this round, so the channel must let go of it before it is
        // destroyed.
        QUROMethodChannel::instance()->setRootNavigator(nullptr);
        page.reset();
    }
}

// Compares two ways out of the page: recharging sends a route address to the host, while buying
// VIP fetches a ticket and opens a web address.
TEST_F(DetailPageTest, JumpsSendRouteUris)
{
    signInAs(QStringLiteral("tok"), false);
    QStringList sent;
    QUROVantrelMessageCenter::shareInstance()->registerMessage(
        QString::fromLatin1(messages::kDesktopNotFound),
        [&](const QVariantMap &body) { sent << body.value(QStringLiteral("url")).toString(); });
    scriptDetailProgramme(service, false);
    ASSERT_TRUE(load({{"videoId", "id12"}}));
    ASSERT_TRUE(waitFor([&] { return vm()->hasVideo(); }));

    // Buying VIP goes to the browser's purchase page, not to a route.
    QList<QUrl> opened;
    // Records the address instead of starting a browser; returning true reports that it was
    // opened.
    VipBuyFlow::instance()->setUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    service.ok("/urm/purchaseTicket", Json{{"ticket", "t1"}, {"expiresIn", 300}});
    vm()->openVip();
    payment()->recharge();
    const QString prefix = QStringLiteral("quro://") + Config::instance().routeHost + QLatin1Char('/');
    // The wallet is the sole entry, so openVip() has sent no route to the host.
    EXPECT_EQ(sent, QStringList({prefix + QStringLiteral("mine/userWallet")}));
    // The opener is called only after the ticket has been answered, hence the wait; the ticket t1
    // has to appear in the address.
    ASSERT_TRUE(waitFor([&] { return opened.size() == 1; }));
    EXPECT_TRUE(opened[0].toString().contains(QStringLiteral("/app/PcBuyVip/#/index?ticket=t1")));
    EXPECT_TRUE(VipBuyFlow::instance()->sheetVisible());
    // The flow is a shared instance and its opener refers to the local `opened`, so the sheet is
    // closed and the opener taken out before the test returns.
    VipBuyFlow::instance()->cancel();
    VipBuyFlow::instance()->setUrlOpener({});
    QUROVantrelMessageCenter::shareInstance()->removeMessage(QString::fromLatin1(messages::kDesktopNotFound));
    signInAs(QString(), false);
}

// Ten seconds of playback (at four times the speed, without a picture): the
// clarity panel keeps its buttons, and the controller reports the position at
// most 10 times a second.
TEST_F(DetailPageTest, PlaybackKeepsTheClarityPanelAndPacesThePosition)
{
    const QString clip = TestClips::instance().longClip();
    ASSERT_FALSE(clip.isEmpty());
    signInAs(QStringLiteral("tok"), true);
    scriptDetailProgramme(service, false);
    service.raw("/layout/api/v1/video/id12/play", Json{{"playUrl", clip.toStdString()}});
    // Two clarities with the same clip behind them: the test needs two buttons, not two different
    // pictures.
    service.raw("/aly/getPlayAddressList",
                Json{{"body", {{"playInfo", {clarity("LD", clip.toStdString()), clarity("SD", clip.toStdString())}}}}});
    ASSERT_TRUE(load({{"videoId", "id12"}}));
    ASSERT_TRUE(waitFor([&] { return find<QObject>("controllerItem") && vm()->notifier()->clarityItems().size() == 2; }));
    auto *controller = find<QUROVideoPlayControllerItem>("controllerItem");
    auto *repeater = find<QObject>("clarityRepeater");
    ASSERT_TRUE(repeater);
    // Counts the buttons the repeater creates. The signal is named as a string because the
    // repeater's C++ class is not part of Qt's public interface.
    QSignalSpy created(repeater, SIGNAL(itemAdded(int,QQuickItem*)));
    // Opening the panel creates one button for each clarity. The count must still be 2 after
    // playback; more would mean that position updates had rebuilt the buttons.
    controller->clickClarityPanelCalculate();
    ASSERT_EQ(created.count(), 2);

    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> notified; // ms since the start
    QObject::connect(controller, &QUROVideoPlayControllerItem::positionChanged, controller,
                     [&] { notified.push_back(clock.nsecsElapsed() / 1000000); });
    MpvPlayer player(MpvPlayer::Options{QStringLiteral("null"), QStringLiteral("null")});
    player.setRate(4);
    controller->setPlayer(&player);
    // 10,000 ms of the clip at four times the speed take about 2.5 seconds, well within the limit
    // of 15.
    ASSERT_TRUE(waitFor([&] { return player.position() >= 10000; }, 15000));
    // The player is a local declared after the controller was found, so it is detached before it
    // is destroyed; this also ends the recording.
    controller->setPlayer(nullptr);

    EXPECT_EQ(created.count(), 2);
    // The loop below compares entries ten apart, so with fewer than 11 it would check nothing and
    // pass.
    ASSERT_GE(notified.size(), 11u);
    // Entries i - 10 and i are the ends of ten gaps. At 10 a second the gaps are 100 ms each, 1000
    // ms together; 999 leaves one millisecond of slack. Sliding the window over all entries also
    // finds a short burst that an average would hide.
    for (std::size_t i = 10; i < notified.size(); ++i)
        EXPECT_GE(notified[i] - notified[i - 10], 999) << "11 notifications within a second, ending at " << i;
}

TEST_F(DetailPageTest, PlayerBoxIs16By9)
{
    struct Row
    {
        const char *name;
        QSizeF size;
        bool fullScreen;
        const char *box;
        double width; // expected width of the box
    };
    // In landscape the box is as wide as 60 % of the page, unless that makes it higher than 65 %
    // of the page. At 1280 x 800 it is 768 x 432, below the limit of 520. At 1600 x 500 a width of
    // 960 would need a height of 540, so the height is held at 325 and the width becomes about
    // 578.
    const Row rows[] = {
        {"landscape", {1280, 800}, false, "playerBox", 1280 * 0.6},
        {"wide and low", {1600, 500}, false, "playerBox", 500 * 0.65 * 16 / 9},
        {"full screen", {1280, 800}, true, "playerBox", 1280},
        {"portrait", {700, 1200}, false, "portraitPlayerBox", 700},
    };
    scriptDetailProgramme(service, false);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(load({{"videoId", "id12"}}, row.size));
        ASSERT_TRUE(waitFor([&] { return vm()->hasVideo(); }));
        vm()->desktopInfo()->setFullScreen(row.fullScreen);
        QQuickItem *box = visibleItem(row.box);
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->width(), row.width, 1);
        EXPECT_NEAR(box->width() * 9 / 16, box->height(), 1);
        // Full screen hides the information area and portrait has an area of its own, so just the
        // two plain landscape rows are checked. The area starts where the box ends and fills the
        // rest: 800 - 432 = 368 in the first row.
        if (!row.fullScreen && QString::fromLatin1(row.box) == QLatin1String("playerBox")) {
            auto *info = find("informationArea");
            EXPECT_NEAR(info->y(), box->height(), 1);
            EXPECT_NEAR(info->height(), row.size.height() - box->height(), 1);
        }
        // The next row needs a fresh view model, without the full-screen state of this one.
        page.reset();
    }
}

TEST_F(DetailPageTest, EveryTextIsReadableOnItsBackground)
{
    enum class Shown { Programme, PaymentShort, PaymentEnough };
    struct Row
    {
        const char *name;
        QSizeF size;
        Shown shown;
    };
    const Row rows[] = {
        {"landscape programme", {1280, 800}, Shown::Programme},
        {"portrait programme", {700, 1200}, Shown::Programme},
        {"lesson, short of coins", {1280, 800}, Shown::PaymentShort},
        {"lesson, enough coins", {1280, 800}, Shown::PaymentEnough},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.shown == Shown::Programme) {
            signInAs(QString(), false);
            scriptDetailProgramme(service, true);
            scriptLists(service);
            ASSERT_TRUE(load({{"videoId", "id12"}}, row.size));
            // Texts that have not arrived cannot be measured, so the episodes and the lists around
            // them must be filled before the page is examined.
            ASSERT_TRUE(waitFor([&] { return vm()->episodes()->count() == 12 && vm()->surroundingVideos()->count() == 12
                                             && vm()->rightItems()->count() == 6; }));
            // Unfolds the introduction so that its full text is measured too. The areas of both
            // layouts exist whatever the page's size, so both are set without asking which one is
            // shown.
            for (const char *name : {"informationArea", "portraitInformationArea"})
                find(name)->setProperty("introExpanded", true);
        } else {
            signInAs(QStringLiteral("tok"), false);
            service.ok("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", "KN1"}, {"itemId", "it1"}, {"needPay", 1},
                                                          {"knowledgeName", "画画课"}, {"merGoodsOfKnowledge", {{"salesPrice", 30}}}});
            service.ok("/mkt/queryVideoDetail/v1", Json{{"resItem", {{"id", "lv1"}, {"videoType", "PAYVIDEO"}}}});
            // Against a price of 30, a balance of 50 is enough and 10 is not, so the dialog is
            // examined in both of its forms.
            service.ok("/acm/queryAc", Json{{"androidBal", row.shown == Shown::PaymentEnough ? 50 : 10}});
            ASSERT_TRUE(load({{"itemId", "KN1"}}, row.size));
            ASSERT_TRUE(waitFor([&] { return vm()->needToPay() && vm()->hasVideo(); }));
        }
        show();
        // The page is measured before the dialog opens, because the dimming would change the
        // colours beneath its texts. Afterwards the search is limited to the dialog, so the dimmed
        // texts do not count.
        QStringList unreadable = unreadableTexts(window, page.get(), 4.5);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QStringLiteral("; ")).toStdString();
        if (row.shown != Shown::Programme) {
            // The dialog over the dimmed page.
            payment()->start();
            ASSERT_TRUE(waitFor([&] { return payment()->visible(); }));
            unreadable = unreadableTexts(window, find("paymentDialog"), 4.5);
            EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QStringLiteral("; ")).toStdString();
        }
        page.reset();
    }
    signInAs(QString(), false);
}
