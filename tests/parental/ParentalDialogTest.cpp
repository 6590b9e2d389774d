/*
 * Tests the view model of the parental settings dialog and the state of the rest screen against a
 * real guard that works in a temporary directory. The guard takes its time from a fake clock, so
 * viewing time, the lock and a whole night pass by moving that clock, with tick() called where
 * playback must be counted. What one view model saves is read back from the guard and from a
 * second view model, which has to be given the PIN first.
 */
#include "FakeClock.h"

#include "ParentalGuard.h"
#include "parental/ParentalSettingsViewModel.h"
#include "parental/RestScreenState.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct DialogFixture : ::testing::Test
{
    QTemporaryDir dir;
    // The guard is built from the directory and the clock, so both must be declared before it.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(at(15, 16, 0));
    ParentalGuard guard{ParentalGuard::Options{dir.path(), clock, 60 * 1000}};
};
} // namespace

// A first PIN (6–12 digits, typed twice), then the limits; reopening asks for it.
TEST_F(DialogFixture, FirstPinThenSettingsThenPinToReopen)
{
    ParentalSettingsViewModel vm(guard);
    EXPECT_EQ(vm.stage(), "create");
    // "不限制" comes first, then steps of 15 minutes up to 12 × 15 = 180, which makes 13 labels;
    // index 2, saved below, is 30 minutes.
    EXPECT_EQ(vm.limitLabels().size(), 13);
    EXPECT_EQ(vm.limitLabels().first(), "不限制");
    EXPECT_EQ(vm.limitLabels().last(), "180 分钟");
    EXPECT_EQ(vm.restLabels(), QStringList({"关闭", "每 20 分钟", "每 30 分钟", "每 45 分钟"}));

    for (const char *shortPin : {"12", "1234", "12345"}) {
        vm.createPin(shortPin, shortPin);
        EXPECT_EQ(vm.errorText(), "新密码须为 6–12 位数字") << shortPin;
    }
    vm.createPin("123456", "123457");
    EXPECT_EQ(vm.errorText(), "两次输入的密码不一致");
    EXPECT_FALSE(guard.hasPin());
    vm.createPin("123456", "123456");
    EXPECT_EQ(vm.stage(), "settings");
    EXPECT_TRUE(vm.errorText().isEmpty());

    const int twentyTwo = vm.timeChoices().indexOf("22:00");
    EXPECT_FALSE(vm.save(2, true, twentyTwo, twentyTwo, 0));
    EXPECT_EQ(vm.errorText(), "就寝开始和结束时间不能相同");
    // The arguments are list indexes, not minutes: rest index 1 is every 20 minutes. A bedtime may
    // run over midnight, so an end earlier than the start is accepted.
    ASSERT_TRUE(vm.save(2, true, twentyTwo, vm.timeChoices().indexOf("06:30"), 1));
    EXPECT_EQ(guard.settings().limitMinutes, 30);
    EXPECT_EQ(guard.settings().restMinutes, 20);
    EXPECT_EQ(guard.settings().bedtime.start, QTime(22, 0));
    EXPECT_EQ(guard.settings().bedtime.end, QTime(6, 30));

    ParentalSettingsViewModel reopened(guard);
    EXPECT_EQ(reopened.stage(), "verify");
    EXPECT_FALSE(reopened.save(0, false, 0, 1, 0)); // not before the PIN
    reopened.enterPin("654321");
    EXPECT_EQ(reopened.errorText(), "密码错误");
    reopened.enterPin("123456");
    EXPECT_EQ(reopened.stage(), "settings");
    EXPECT_EQ(reopened.limitIndex(), 2);
    EXPECT_EQ(reopened.bedtimeStartIndex(), twentyTwo);

    reopened.startChangePin();
    // Here only the old PIN is wrong; in the next call only the new one is, with 4 digits. Each
    // error thus has a single cause.
    reopened.changePin("000000", "567890", "567890");
    EXPECT_EQ(reopened.stage(), "changePin");
    EXPECT_EQ(reopened.errorText(), "密码错误");
    reopened.changePin("123456", "5678", "5678");
    EXPECT_EQ(reopened.errorText(), "新密码须为 6–12 位数字");
    reopened.changePin("123456", "567890", "567890");
    EXPECT_EQ(reopened.stage(), "settings");
    EXPECT_EQ(guard.checkPin("567890"), ParentalGuard::PinResult::Accepted);
}

// The rest screen's texts and its PIN errors, up to the lock.
TEST_F(DialogFixture, RestScreenTextsAndLock)
{
    ASSERT_EQ(guard.setPin({}, "246813"), ParentalGuard::PinResult::Accepted);
    guard.setLimits(15, {}, 0);
    RestScreenState state(guard);
    QSignalSpy changed(&state, &RestScreenState::stateChanged);
    int player = 0;
    guard.reportPlayback(&player, true, true);
    // Each round plays one minute. The limit of 15 falls within the 20 rounds, which only keep the
    // loop from running on if the screen does not show.
    for (int i = 0; i < 20 && !state.restShown(); ++i) {
        clock->advance(60 * 1000);
        guard.tick();
    }
    ASSERT_TRUE(state.restShown());
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(state.reasonText(), "今天的观看时间用完了");
    EXPECT_EQ(state.usedTodayText(), "今天已观看 15 分钟");
    EXPECT_EQ(state.moreTimeText(), "再看 15 分钟");

    // Four wrong tries here and a fifth through liftToday() bring the lock, so both actions count
    // towards one total.
    for (int i = 0; i < 4; ++i)
        state.moreTime("111111");
    EXPECT_EQ(state.errorText(), "密码错误");
    state.liftToday("111111");
    EXPECT_EQ(state.errorText(), "密码错误次数过多，请 5 分钟后再试");
    // Even the right PIN is refused during the lock; once the clock has moved 5 minutes, the same
    // call succeeds.
    state.liftToday("246813");
    EXPECT_TRUE(state.restShown());
    clock->advance(5 * 60 * 1000);
    state.liftToday("246813");
    EXPECT_FALSE(state.restShown());
    EXPECT_TRUE(state.errorText().isEmpty());
}

// "今晚播完这集就休息" from the dialog holds until the morning after; a
// player's own switch is for the episode that plays.
TEST_F(DialogFixture, RestAfterEpisodeTonightAndForOneEpisode)
{
    ParentalSettingsViewModel vm(guard);
    EXPECT_FALSE(vm.setRestTonight(true)); // not before the PIN
    vm.createPin("123456", "123456");
    ASSERT_TRUE(vm.setRestTonight(true)); // at 16:00 on the 15th
    EXPECT_TRUE(vm.restTonight());
    RestAfterEpisode &rest = guard.restAfterEpisode();
    struct Row
    {
        QDateTime moment;
        bool on;
    };
    // The switch lasts through 05:59 and is off from 06:00, and the next evening does not bring it
    // back. Rows go in time order because the clock advances from one to the next.
    const Row rows[] = {{at(15, 21, 0), true}, {at(16, 5, 59), true}, {at(16, 6, 0), false}, {at(16, 21, 0), false}};
    for (const Row &row : rows) {
        clock->advanceTo(row.moment);
        EXPECT_EQ(rest.isOn(), row.on) << row.moment.toString().toStdString();
    }
    // The evening's switch has run out by now, so isOn() depends on the episode switch alone.
    rest.setForEpisode(true);
    EXPECT_TRUE(rest.isOn());
    rest.episodeEnded();
    EXPECT_FALSE(rest.isOn());
}
