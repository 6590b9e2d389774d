/*
 * Checks the coin view models against a scripted HTTP service: what they request, in what number,
 * and what they then show. The helpers build JSON answers for a page layout, a week of sign-in
 * slots and the task centre, and the tests vary those answers. In the view model tests the replies
 * are scripted and the user signed in before the view model is created, because it starts loading
 * without a further call. Tests then wait on a condition, or let events run for a fixed time when
 * they must show that nothing happened. Two tests need no service and check the conversion of
 * single records.
 */
#include "MineTestUtil.h"
#include "support/WaitFor.h"

#include "mine/QUROCoinsDetailViewModel.h"
#include "mine/QUROZurmaCoinsTaskCenterViewModel.h"
#include "mine/QuroZurmaCoinsDetailListModel.h"
#include "mine/QuroZurmaCoinsSigninItem.h"
#include "mine/QuroZurmaCoinsSigninModel.h"

#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Indexed with QDate::dayOfWeek() - 1, since Qt counts Monday as 1 and Sunday as 7.
const char *const kEnglish[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The event target is built from the image name, so a recorded route tells which card was used:
// image "img1" gives "target-img1".
Json card(const std::string &image)
{
    return {{"title", "t"}, {"subTitle", ""}, {"titleColor", ""}, {"subTitleColor", ""}, {"bgColor", ""},
            {"image", image}, {"video", ""}, {"subscript", ""}, {"subscriptColor", ""}, {"eventType", "route"},
            {"eventTarget", "target-" + image}};
}

// A layout whose blocks hold the given numbers of cards.
std::string layout(std::initializer_list<int> cards)
{
    Json blocks = Json::array();
    // Numbers the cards across all blocks, so each image name is unique in the layout: {2, 1, 1}
    // gives img0 and img1, then img2, then img3.
    int n = 0;
    for (int count : cards) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back(card("img" + std::to_string(n++)));
        blocks.push_back({{"style", ""}, {"bgImage", ""}, {"bgColor", ""}, {"cardList", list}, {"imageMap", nullptr}});
    }
    Json j = {{"createTime", 1}, {"updateTime", 1}, {"id", "l"}, {"pageId", "p"}, {"title", "t"},
              {"bgImageTop", "top.png"}, {"bgImageBottom", ""}, {"bgColor", ""}, {"paddingTop", 0},
              {"paddingBottom", 0}, {"shareTitle", ""}, {"shareDesc", ""}, {"shareCover", ""}, {"shareUrl", ""},
              {"shareBtnColor", ""}, {"blockList", blocks}};
    return j.dump();
}

// Seven slots Monday to Sunday of the week holding `day`, rewards 1..7.
std::string week(const QDate &day, bool todayDone = false)
{
    Json out = Json::array();
    // Goes back to the Monday of that week: a Wednesday has dayOfWeek() 3 and moves by -2 days, a
    // Monday moves by 0.
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    for (int i = 0; i < 7; ++i) {
        const QDate d = monday.addDays(i);
        out.push_back({{"rewardCoinAmount", i + 1}, {"weekday", kEnglish[i]},
                       {"isCompleted", todayDone && d == QDate::currentDate()},
                       {"date", d.toString("yyyy-MM-dd").toStdString()}});
    }
    return out.dump();
}

// Scripts every answer the task centre needs for a full opening. A test that wants a different
// answer for one path calls reply() again afterwards, and the later reply replaces this one.
void scriptTaskCenter(MineService &service, const std::string &weekJson, const std::string &signinResult)
{
    service.reply("/api/v1/layout/pages/taskcenter", layout({2, 1, 1}));
    // The week and the sign-in share one path, so the method is part of the key here to give them
    // different answers.
    service.reply("GET /api/v1/task/signin", weekJson);
    // The result is pasted into the JSON without escaping, so it must not contain quotes or
    // backslashes.
    service.reply("POST /api/v1/task/signin", R"({"result":")" + signinResult + R"("})");
    service.reply("/api/v1/task/center",
                  R"([{"name":"n","typeImage":"t.png","rewardCoinAmount":10,"isCompleted":false,"image":"i.png",)"
                  R"("uri":"quro://host/mine/vipBuy","title":"看节目"}])");
    service.reply("/api/v1/coin", R"({"name":"ZurMaCoin","amount":40})");
}

size_t count(const MineService &service, const std::string &method, const std::string &path)
{
    // requestsTo() selects by path alone, so the method is compared here to tell a GET from a POST
    // on the same path. Each match adds 1.
    size_t n = 0;
    for (const auto &r : service.server.requestsTo(path))
        n += r.method == method;
    return n;
}

} // namespace

// Labels, colours, the tomorrow flag and the day distance of each slot;
// an unknown weekday leaves the slot out.
TEST(SigninItem, SlotsAroundToday)
{
    // Read once and handed to fromModel() as well, so the expected dates and the item agree even
    // if midnight passes during the test.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    struct Row
    {
        QDate date;
        const char *weekday;
        bool built;
        const char *label;
        const char *colour;
        qint64 distance;
    };
    // Adding the day before taking the weekday handles the end of the week: on a Sunday the next
    // day is Monday, so the index is 0 and not 7.
    const QString tomorrowName = QString::fromLatin1(kEnglish[today.addDays(1).dayOfWeek() - 1]);
    // The weekday name stays "Monday" whatever the date is, which shows that label, colour and
    // distance follow the date alone. A distance of -1 stands for any negative value. Tomorrow
    // counts as 0 and three days ahead as 2, which fits counting full 24-hour spans from now to
    // the midnight that starts the day.
    const Row rows[] = {
        {today.addDays(-2), "Monday", true, "未签", "#B09B8B", -1},
        {today.addDays(-1), "Monday", true, "未签", "#B09B8B", -1},
        {today, "Monday", true, "+5", "#CA6432", 0},
        {today.addDays(1), "Monday", true, "+5", "#CA6432", 0},
        {today.addDays(3), "Monday", true, "+5", "#CA6432", 2},
        {today, "Funday", false, "", "", 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.date.toString(Qt::ISODate).toStdString() + " " + row.weekday);
        QuroZurmaCoinsSigninModel model;
        model.rewardCoinAmount = 5;
        model.weekday = QString::fromLatin1(row.weekday);
        model.date = row.date.toString("yyyy-MM-dd");
        const auto item = QuroZurmaCoinsSigninItem::fromModel(model, now);
        ASSERT_EQ(item.has_value(), row.built);
        // The "Funday" row expects no item, and reading through an empty optional would be
        // undefined behaviour.
        if (!item)
            continue;
        EXPECT_EQ(item->label, QString::fromUtf8(row.label));
        EXPECT_EQ(item->labelColor, row.colour);
        if (row.distance < 0)
            EXPECT_LT(item->dayDistance, 0);
        else
            EXPECT_EQ(item->dayDistance, row.distance);
        EXPECT_EQ(item->weekday, "星期一");
    }
    // This model gets a weekday but no date, so the tomorrow flag has to come from the weekday
    // name.
    QuroZurmaCoinsSigninModel model;
    model.weekday = tomorrowName;
    EXPECT_TRUE(QuroZurmaCoinsSigninItem::fromModel(model, now)->tomorrow);
}

// Opening the task centre signs today in once, marks the slot, shows the
// pop-up with tomorrow's reward and asks for the balance again.
TEST(TaskCenter, SignsTodayInOnOpening)
{
    MineService service;
    MineService::signIn();
    scriptTaskCenter(service, week(QDate::currentDate()), "200");
    QUROZurmaCoinsTaskCenterViewModel vm;
    ASSERT_TRUE(waitFor([&] { return vm.popupVisible(); }));
    // One balance request belongs to the opening and the second follows the successful sign-in.
    ASSERT_TRUE(waitFor([&] { return count(service, "GET", "/api/v1/coin") == 2; }));
    EXPECT_EQ(count(service, "POST", "/api/v1/task/signin"), 1u);
    // The list holds the GET for the week too. The POST is the last entry because the view model
    // must know the week before it can sign in.
    const auto post = service.server.requestsTo("/api/v1/task/signin").back();
    EXPECT_NE(post.body.find(QDate::currentDate().toString("yyyy-MM-dd").toStdString()), std::string::npos);
    EXPECT_EQ(post.header("token"), "tk-mine");

    const int today = QDate::currentDate().dayOfWeek() - 1;
    EXPECT_TRUE(vm.signinItems()[today].completed);
    // Slot i pays i + 1, so tomorrow's slot, today + 1, pays today + 2: on a Wednesday (index 2)
    // that is 4. On a Sunday the week has no slot for tomorrow, and the reward is 0.
    EXPECT_EQ(vm.tomorrowReward(), today == 6 ? 0 : today + 2);
    EXPECT_EQ(vm.balance(), 40);
    EXPECT_EQ(vm.tasks()->count(), 1);
    EXPECT_EQ(vm.headerImage(), "top.png?x-oss-process=image/resize,w_220,h_160,m_mfit/format,webp");
    vm.closePopup();
    EXPECT_FALSE(vm.popupVisible());

    // A completed slot only says so; a task hands its route to the bridge.
    vm.tapSignin(today);
    EXPECT_TRUE(MineService::toasted("已经签过了"));
    vm.tapTask(0);
    EXPECT_EQ(service.routes, QStringList{"quro://host/mine/vipBuy"});
    // Gives a mistaken second sign-in time to reach the server before the requests are counted.
    runEventsFor(50);
    EXPECT_EQ(count(service, "POST", "/api/v1/task/signin"), 1u);
}

// The answers of a sign-in: "202" and any refusal leave the slot as it was.
TEST(TaskCenter, SigninAnswers)
{
    const std::pair<const char *, const char *> rows[] = {{"202", "已经签过了"}, {"400", "仅支持当日签到"},
                                                          {"", "仅支持当日签到"}};
    for (const auto &[result, toast] : rows) {
        SCOPED_TRACE(result);
        MineService service;
        MineService::signIn();
        scriptTaskCenter(service, week(QDate::currentDate()), result);
        // The overlay is shared by the whole process and its history may already hold toasts from
        // earlier rows or tests. The size is therefore taken before the view model exists, and the
        // reference lets the wait below see the list grow.
        const auto &toasts = LoadingOverlay::instance()->toastHistory();
        const auto before = toasts.size();
        QUROZurmaCoinsTaskCenterViewModel vm;
        ASSERT_TRUE(waitFor([&] { return toasts.size() > before; }));
        EXPECT_EQ(toasts.last(), QString::fromUtf8(toast));
        EXPECT_FALSE(vm.popupVisible());
        EXPECT_FALSE(vm.signinItems()[QDate::currentDate().dayOfWeek() - 1].completed);
        runEventsFor(50);
        // Only the opening request: without a successful sign-in the balance is not asked for
        // again.
        EXPECT_EQ(count(service, "GET", "/api/v1/coin"), 1u);
    }
}

// A week far from today signs nothing in; an unknown weekday drops its slot.
TEST(TaskCenter, NoAutomaticSigninOutsideTheWeek)
{
    MineService service;
    MineService::signIn();
    // The slots reach at most six days past the given day, so a week built from 30 days ago cannot
    // contain today.
    Json old = Json::parse(week(QDate::currentDate().addDays(-30)));
    old[2]["weekday"] = "Blursday";
    scriptTaskCenter(service, old.dump(), "200");
    QUROZurmaCoinsTaskCenterViewModel vm;
    ASSERT_TRUE(waitFor([&] { return vm.signins()->count() == 6; }));
    runEventsFor(100);
    EXPECT_EQ(count(service, "POST", "/api/v1/task/signin"), 0u);
    // Wednesday's slot was dropped, so Thursday has moved up from index 3 to index 2.
    EXPECT_EQ(vm.signins()->at(2).weekday, "星期四");
    EXPECT_EQ(vm.signins()->at(0).label, "未签");
}

// A layout with too few blocks or cards keeps the page loading and asks
// for nothing else.
TEST(TaskCenter, ShortLayoutKeepsLoading)
{
    // Compared with the working {2, 1, 1}, the first layout lacks a block, the second has three
    // blocks but only one card in the first, and the last has no blocks at all.
    for (auto cards : {std::initializer_list<int>{2, 1}, {1, 1, 1}, {}}) {
        MineService service;
        MineService::signIn();
        scriptTaskCenter(service, week(QDate::currentDate()), "200");
        service.reply("/api/v1/layout/pages/taskcenter", layout(cards));
        QUROZurmaCoinsTaskCenterViewModel vm;
        ASSERT_TRUE(waitFor([&] { return !service.server.requestsTo("/api/v1/layout/pages/taskcenter").empty(); }));
        runEventsFor(150);
        EXPECT_FALSE(vm.loaded());
        EXPECT_TRUE(service.server.requestsTo("/api/v1/task/signin").empty());
    }
}

// Signing out while the balance is on its way: the late answer is dropped.
TEST(TaskCenter, LateBalanceAfterSignOutIsDropped)
{
    MineService service;
    MineService::signIn();
    // An empty week leaves no slot to sign in, so no second balance request can disturb the count.
    scriptTaskCenter(service, "[]", "200");
    service.reply("/api/v1/coin", R"({"amount":99})", std::chrono::milliseconds(300));
    QUROZurmaCoinsTaskCenterViewModel vm;
    // Returns once the request has arrived, while its answer is still held back for 300 ms, so the
    // sign-out below falls between the two.
    ASSERT_TRUE(waitFor([&] { return !service.server.requestsTo("/api/v1/coin").empty(); }));
    QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();
    // Must outlast the 300 ms delay; otherwise the balance would still be 0 simply because the
    // answer had not come yet.
    runEventsFor(600);
    EXPECT_EQ(vm.balance(), 0);
}

// A "variate" of any JSON type is shown as text, signed unless it has "-".
TEST(CoinsDetail, VariateOfAnyType)
{
    // Strings lose their quotes and other types appear as their JSON text. The "-" may stand
    // anywhere in it, so {"a":-1} gets no plus sign.
    const std::pair<const char *, const char *> rows[] = {
        {"5", "+5"}, {"-5", "-5"}, {R"("7")", "+7"}, {R"("-3")", "-3"}, {"true", "+true"},
        {"2.5", "+2.5"}, {"null", "+null"}, {R"({"a":-1})", R"({"a":-1})"}, {"[1]", "+[1]"},
    };
    for (const auto &[variate, shown] : rows) {
        SCOPED_TRACE(variate);
        Json line = {{"balance", 1}, {"description", "d"}, {"lastUpdatedAt", 1}, {"date", "2026-12-15 10:00"}};
        line["variate"] = Json::parse(variate);
        const auto parsed = QuroZurmaCoinsDetailListModel::fromJson(line);
        ASSERT_TRUE(parsed.ok());
        EXPECT_EQ(QUROCoinsDetailViewModel::signedVariate(parsed.value()->variate), QString::fromUtf8(shown));
    }
}

// The tabs ask for all, income and expense; the newest answer wins.
TEST(CoinsDetail, FilterTabs)
{
    MineService service;
    MineService::signIn();
    service.reply("/api/v1/coin", R"({"amount":12})");
    service.reply("/api/v1/layout/pages/coindetail", layout({3}));
    // The same two lines answer every filter, so the ledger cannot show which tab was asked for;
    // the recorded queries below do that.
    service.reply("/api/v1/coin/detail",
                  R"([{"balance":12,"description":"每日签到奖励","lastUpdatedAt":1,"variate":5,"date":"2026-12-15 10:00"},)"
                  R"({"balance":7,"description":"购买课程","lastUpdatedAt":1,"variate":-5,"date":"2026-12-14 10:00"}])");
    QUROCoinsDetailViewModel vm;
    ASSERT_TRUE(waitFor([&] { return vm.ledger()->count() == 2; }));
    EXPECT_EQ(vm.balance(), 12);
    EXPECT_EQ(vm.ledger()->at(0).variate, "+5");
    EXPECT_EQ(vm.ledger()->at(1).variate, "-5");

    vm.clickTitleItem(1);
    // Checked before any events run: the click itself must empty the ledger. The next tab is
    // clicked without waiting for this one's answer.
    EXPECT_EQ(vm.ledger()->count(), 0);
    vm.clickTitleItem(2);
    ASSERT_TRUE(waitFor([&] { return vm.ledger()->count() == 2; }));
    const auto asked = service.server.requestsTo("/api/v1/coin/detail");
    // One request from opening the page and one from each of the two clicks.
    ASSERT_EQ(asked.size(), 3u);
    // Requests may reach the server in any order.
    std::set<std::string> queries;
    for (const auto &request : asked)
        queries.insert(request.query);
    const std::string prefix = "name=ZurMaCoin&count=1000&variation=";
    EXPECT_EQ(queries, (std::set<std::string>{prefix, prefix + "income", prefix + "expense"}));
    // Unselected tabs add an empty string, so the list shows the position of the selected tab and
    // that it is the only one.
    QStringList selected;
    for (const CoinsTabRecord &tab : vm.tabs()->records())
        selected << (tab.selected ? tab.title : QString());
    EXPECT_EQ(selected, (QStringList{"", "", "只看支出"}));

    vm.tapButton("openvip");
    // The button takes its route from the second card of the layout's only block.
    EXPECT_EQ(service.routes, QStringList{"target-img1"});
}
