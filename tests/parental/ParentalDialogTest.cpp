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
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(at(15, 16, 0));
    ParentalGuard guard{ParentalGuard::Options{dir.path(), clock, 60 * 1000}};
};
} // namespace

// A first PIN (4–6 digits, typed twice), then the limits; reopening asks for it.
TEST_F(DialogFixture, FirstPinThenSettingsThenPinToReopen)
{
    ParentalSettingsViewModel vm(guard);
    EXPECT_EQ(vm.stage(), "create");
    EXPECT_EQ(vm.limitLabels().size(), 13);
    EXPECT_EQ(vm.limitLabels().first(), "不限制");
    EXPECT_EQ(vm.limitLabels().last(), "180 分钟");
    EXPECT_EQ(vm.restLabels(), QStringList({"关闭", "每 20 分钟", "每 30 分钟", "每 45 分钟"}));

    vm.createPin("12", "12");
    EXPECT_EQ(vm.errorText(), "密码须为 4–6 位数字");
    vm.createPin("1234", "1235");
    EXPECT_EQ(vm.errorText(), "两次输入的密码不一致");
    EXPECT_FALSE(guard.hasPin());
    vm.createPin("1234", "1234");
    EXPECT_EQ(vm.stage(), "settings");
    EXPECT_TRUE(vm.errorText().isEmpty());

    const int twentyTwo = vm.timeChoices().indexOf("22:00");
    EXPECT_FALSE(vm.save(2, true, twentyTwo, twentyTwo, 0));
    EXPECT_EQ(vm.errorText(), "就寝开始和结束时间不能相同");
    ASSERT_TRUE(vm.save(2, true, twentyTwo, vm.timeChoices().indexOf("06:30"), 1));
    EXPECT_EQ(guard.settings().limitMinutes, 30);
    EXPECT_EQ(guard.settings().restMinutes, 20);
    EXPECT_EQ(guard.settings().bedtime.start, QTime(22, 0));
    EXPECT_EQ(guard.settings().bedtime.end, QTime(6, 30));

    ParentalSettingsViewModel reopened(guard);
    EXPECT_EQ(reopened.stage(), "verify");
    EXPECT_FALSE(reopened.save(0, false, 0, 1, 0)); // not before the PIN
    reopened.enterPin("4321");
    EXPECT_EQ(reopened.errorText(), "密码错误");
    reopened.enterPin("1234");
    EXPECT_EQ(reopened.stage(), "settings");
    EXPECT_EQ(reopened.limitIndex(), 2);
    EXPECT_EQ(reopened.bedtimeStartIndex(), twentyTwo);

    reopened.startChangePin();
    reopened.changePin("0000", "5678", "5678");
    EXPECT_EQ(reopened.stage(), "changePin");
    EXPECT_EQ(reopened.errorText(), "密码错误");
    reopened.changePin("1234", "5678", "5678");
    EXPECT_EQ(reopened.stage(), "settings");
    EXPECT_EQ(guard.checkPin("5678"), ParentalGuard::PinResult::Accepted);
}

// The rest screen's texts and its PIN errors, up to the lock.
TEST_F(DialogFixture, RestScreenTextsAndLock)
{
    ASSERT_EQ(guard.setPin({}, "2468"), ParentalGuard::PinResult::Accepted);
    guard.setLimits(15, {}, 0);
    RestScreenState state(guard);
    QSignalSpy changed(&state, &RestScreenState::stateChanged);
    int player = 0;
    guard.reportPlayback(&player, true, true);
    for (int i = 0; i < 20 && !state.restShown(); ++i) {
        clock->advance(60 * 1000);
        guard.tick();
    }
    ASSERT_TRUE(state.restShown());
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(state.reasonText(), "今天的观看时间用完了");
    EXPECT_EQ(state.usedTodayText(), "今天已观看 15 分钟");
    EXPECT_EQ(state.moreTimeText(), "再看 15 分钟");

    for (int i = 0; i < 4; ++i)
        state.moreTime("1111");
    EXPECT_EQ(state.errorText(), "密码错误");
    state.liftToday("1111");
    EXPECT_EQ(state.errorText(), "密码错误次数过多，请 5 分钟后再试");
    state.liftToday("2468");
    EXPECT_TRUE(state.restShown());
    clock->advance(5 * 60 * 1000);
    state.liftToday("2468");
    EXPECT_FALSE(state.restShown());
    EXPECT_TRUE(state.errorText().isEmpty());
}
