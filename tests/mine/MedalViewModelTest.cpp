#include "MineTestUtil.h"
#include "support/WaitFor.h"

#include "mine/QUROMedalViewModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

QStringList names(RecordListModel<MedalItem> *model)
{
    QStringList out;
    for (const MedalItem &item : model->records())
        out << item.medal->name.value_or(QString());
    return out;
}

QStringList flagged(RecordListModel<MedalItem> *model, bool MedalItem::*flag)
{
    QStringList out;
    for (const MedalItem &item : model->records())
        if (item.*flag)
            out << item.medal->name.value_or(QString());
    return out;
}

struct MedalWall
{
    MineService service;
    bool signedIn = (MineService::signIn(), true); // before the view model takes the user
    QUROMedalViewModel vm;

    MedalWall()
    {
        service.reply("/api/v1/medal/wall", MineService::fixture("medals.json"));
        service.reply("/api/v1/medal/wearing", R"({"result":"200"})");
        vm.setPageName("QUROMedalPage");
        vm.initData();
        waitFor([&] { return vm.allMedals()->count() == 4; });
    }
};

} // namespace

// The wall splits into earned and the rest (a null "isGotted" is not earned).
TEST(MedalWall, SplitsEarnedAndOthers)
{
    MedalWall wall;
    ASSERT_EQ(wall.vm.allMedals()->count(), 4);
    EXPECT_EQ(names(wall.vm.earnedMedals()), (QStringList{"初来乍到", "签到新星"}));
    EXPECT_EQ(names(wall.vm.otherMedals()), (QStringList{"小观众", ""}));
    EXPECT_EQ(wall.vm.getEmptyHintText(), "暂未获得徽章");
    EXPECT_EQ(flagged(wall.vm.allMedals(), &MedalItem::wearing), QStringList{"初来乍到"});
    const auto asked = wall.service.server.requestsTo("/api/v1/medal/wall");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");

    wall.vm.onTabClick(2);
    EXPECT_EQ(wall.vm.currentIndex(), 2);
    wall.vm.onTabClick(3);
    wall.vm.onTabClick(-1);
    EXPECT_EQ(wall.vm.currentIndex(), 2);

    QUROMedalViewModel empty;
    EXPECT_EQ(empty.getEmptyHintText(), "");
}

// First tap selects an earned medal, the second opens the native medal
// route; worn, unearned and null medals behave as the table says.
TEST(MedalWall, Taps)
{
    MedalWall wall;
    using L = QUROMedalViewModel;
    wall.vm.tapMedal(L::Earned, 1);
    EXPECT_EQ(flagged(wall.vm.allMedals(), &MedalItem::selected), QStringList{"签到新星"});
    EXPECT_TRUE(wall.service.routes.isEmpty());
    wall.vm.tapMedal(L::All, 1);
    ASSERT_EQ(wall.service.routes.size(), 1);
    EXPECT_EQ(wall.service.routes[0], Config::instance().routePrefix() + "app/fromVantrel");

    const std::tuple<L::List, int, int> rows[] = {
        {L::Earned, 0, 1}, // worn
        {L::Other, 0, 1},  // not earned
        {L::Other, 1, 0},  // null "isGotted", not worn
        {L::Other, 9, 0},  // past the end
    };
    for (const auto &[list, index, jumps] : rows) {
        SCOPED_TRACE(index);
        const auto before = wall.service.routes.size();
        wall.vm.tapMedal(list, index);
        EXPECT_EQ(wall.service.routes.size() - before, jumps);
    }
}

// Wearing succeeds: the medal is the only worn one. A failure changes
// nothing and says so. An event moves the badge at once.
TEST(MedalWall, WearAndEvents)
{
    MedalWall wall;
    wall.vm.tapMedal(QUROMedalViewModel::Earned, 1);
    wall.vm.wearMedal(QUROMedalViewModel::Earned, 1);
    ASSERT_TRUE(waitFor([&] { return MineService::toasted("佩戴成功"); }));
    EXPECT_EQ(flagged(wall.vm.earnedMedals(), &MedalItem::wearing), QStringList{"签到新星"});
    EXPECT_TRUE(flagged(wall.vm.earnedMedals(), &MedalItem::selected).isEmpty());
    const auto put = wall.service.server.requestsTo("/api/v1/medal/wearing").back();
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.body, R"({"medalSeqs":["2"]})");

    ScriptedHttpServer::Reply refused;
    refused.status = 500;
    wall.service.server.setReply("/api/v1/medal/wearing", refused);
    wall.vm.wearMedal(QUROMedalViewModel::Earned, 0);
    ASSERT_TRUE(waitFor([&] { return MineService::toasted("佩戴失败，请稍后再试"); }));
    EXPECT_EQ(flagged(wall.vm.earnedMedals(), &MedalItem::wearing), QStringList{"签到新星"});

    QUROVantrelMessageCenter::shareInstance()->forward(
        {{"messageName", QString::fromLatin1(messages::kMedalWearChannel)}, {"body", QVariantMap{{"seq", 1}}}});
    EXPECT_EQ(flagged(wall.vm.earnedMedals(), &MedalItem::wearing), QStringList{"初来乍到"});
    EXPECT_EQ(flagged(wall.vm.allMedals(), &MedalItem::wearing), QStringList{"初来乍到"});
}

// The wear page takes the earned list as its argument and hands the worn
// medal back to the medal page when it is left; leaving with none changes
// nothing.
TEST(MedalWall, WearPageHandsBackTheWornMedal)
{
    MedalWall wall;
    QUROMedalViewModel wearPage;
    wearPage.setEarnedMedals(wall.vm.earnedArguments());
    EXPECT_EQ(names(wearPage.earnedMedals()), (QStringList{"初来乍到", "签到新星"}));
    runEventsFor(50);
    EXPECT_EQ(wall.service.server.requestsTo("/api/v1/medal/wall").size(), 1u);

    wearPage.onMedalWearingUpdate(2);
    wearPage.leaveWearPage();
    EXPECT_EQ(flagged(wall.vm.earnedMedals(), &MedalItem::wearing), QStringList{"签到新星"});

    QUROMedalViewModel nothingWorn;
    nothingWorn.leaveWearPage();
    EXPECT_EQ(flagged(wall.vm.earnedMedals(), &MedalItem::wearing), QStringList{"签到新星"});
}
