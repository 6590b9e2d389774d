#include "FakeClock.h"

#include "ParentalGuard.h"
#include "PinHasher.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QString kPin = QStringLiteral("2468");

struct GuardFixture : ::testing::Test
{
    QTemporaryDir dir;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(at(15, 16, 0));
    int player = 0;

    std::unique_ptr<ParentalGuard> makeGuard()
    {
        return std::make_unique<ParentalGuard>(ParentalGuard::Options{dir.path(), clock, kMinute});
    }
    // A guard with a PIN and these limits, restarted so it reads them back.
    std::unique_ptr<ParentalGuard> guardWith(int limitMinutes, BedtimeWindow bedtime = {}, int restMinutes = 0)
    {
        {
            auto guard = makeGuard();
            EXPECT_EQ(guard->setPin({}, kPin), ParentalGuard::PinResult::Accepted);
            guard->setLimits(limitMinutes, bedtime, restMinutes);
        }
        return makeGuard();
    }
    void play(ParentalGuard &guard, qint64 ms, qint64 step = 10 * 1000)
    {
        guard.reportPlayback(&player, true, true);
        for (qint64 done = 0; done < ms && !guard.holdsPlayback(); done += step) {
            clock->advance(step);
            guard.tick();
        }
        guard.reportPlayback(&player, false, false);
    }
};

BedtimeWindow nightWindow()
{
    BedtimeWindow window;
    window.enabled = true;
    window.start = QTime(20, 30);
    window.end = QTime(7, 0);
    return window;
}
} // namespace

TEST(PinHasher, SaltedSlowHashAndDigitRule)
{
    const QByteArray a = PinHasher::hash(kPin);
    const QByteArray b = PinHasher::hash(kPin);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b); // its own salt each time
    EXPECT_FALSE(a.contains(kPin.toLatin1()));
    EXPECT_TRUE(a.startsWith("$argon2"));
    EXPECT_TRUE(PinHasher::verify(a, kPin));
    EXPECT_FALSE(PinHasher::verify(a, QStringLiteral("2469")));
    EXPECT_FALSE(PinHasher::verify(QByteArray("garbage"), kPin));
    for (const char *bad : {"", "123", "1234567", "12a4", " 1234", "１２３４"})
        EXPECT_FALSE(PinHasher::isValidPin(QString::fromUtf8(bad))) << bad;
    for (const char *good : {"1234", "12345", "000000"})
        EXPECT_TRUE(PinHasher::isValidPin(QString::fromUtf8(good))) << good;
}

// Without a PIN nothing is held and nothing is written.
TEST_F(GuardFixture, WithoutPinNothingChanges)
{
    clock->setWall(at(15, 22, 0));
    auto guard = makeGuard();
    QSignalSpy pauses(guard.get(), &ParentalGuard::pauseRequested);
    play(*guard, 300 * kMinute, 10 * kMinute);
    EXPECT_FALSE(guard->holdsPlayback());
    EXPECT_TRUE(pauses.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The limit stops playback; the PIN adds 15 minutes, then lifts the limit.
TEST_F(GuardFixture, LimitReachedThenMoreTimeThenLiftedForToday)
{
    auto guard = guardWith(15);
    QSignalSpy pauses(guard.get(), &ParentalGuard::pauseRequested);
    play(*guard, 30 * kMinute);
    EXPECT_EQ(guard->restReason(), ParentalGuard::Reason::Limit);
    EXPECT_EQ(guard->usedTodayMs(), 15 * kMinute);
    EXPECT_FALSE(pauses.isEmpty());

    // Playing again while the screen shows is paused at once.
    pauses.clear();
    guard->reportPlayback(&player, true, true);
    EXPECT_EQ(pauses.size(), 1);
    guard->reportPlayback(&player, false, false);

    EXPECT_EQ(guard->unlockWithMoreTime(QStringLiteral("1111")), ParentalGuard::PinResult::Wrong);
    EXPECT_TRUE(guard->restScreenShown());
    EXPECT_EQ(guard->unlockWithMoreTime(kPin), ParentalGuard::PinResult::Accepted);
    EXPECT_FALSE(guard->restScreenShown());
    play(*guard, 60 * kMinute);
    EXPECT_EQ(guard->usedTodayMs(), 30 * kMinute);
    EXPECT_TRUE(guard->restScreenShown());

    EXPECT_EQ(guard->unlockForToday(kPin), ParentalGuard::PinResult::Accepted);
    play(*guard, 60 * kMinute);
    EXPECT_FALSE(guard->holdsPlayback());
    EXPECT_EQ(guard->usedTodayMs(), 90 * kMinute);

    // The next day the limit is back, and used up only by the next day's watching.
    clock->setWall(at(16, 9, 0));
    auto nextDay = makeGuard();
    EXPECT_FALSE(nextDay->restScreenShown());
    play(*nextDay, 60 * kMinute);
    EXPECT_EQ(nextDay->usedTodayMs(), 15 * kMinute);
    EXPECT_TRUE(nextDay->restScreenShown());
}

// Inside bedtime the screen shows at start and when a video opens.
TEST_F(GuardFixture, BedtimeAtStartAndOnOpen)
{
    {
        auto setUp = guardWith(0, nightWindow());
        EXPECT_FALSE(setUp->restScreenShown()); // 16:00
    }
    clock->setWall(at(15, 20, 30));
    auto guard = makeGuard();
    EXPECT_EQ(guard->restReason(), ParentalGuard::Reason::Bedtime);
    EXPECT_EQ(guard->unlockForToday(kPin), ParentalGuard::PinResult::Accepted);

    // Lifted for the night, also after midnight; the next night it is back.
    clock->setWall(at(16, 1, 0));
    play(*guard, 10 * kMinute);
    EXPECT_FALSE(guard->restScreenShown());
    clock->setWall(at(16, 20, 45));
    guard->reportPlayback(&player, true, true);
    EXPECT_EQ(guard->restReason(), ParentalGuard::Reason::Bedtime);
    guard->reportPlayback(&player, false, false);

    // 15 more minutes of watching, then the screen again.
    EXPECT_EQ(guard->unlockWithMoreTime(kPin), ParentalGuard::PinResult::Accepted);
    play(*guard, 60 * kMinute, kMinute);
    EXPECT_TRUE(guard->restScreenShown());
}

// Asked before a player starts: refused while anything holds playback; a
// rest screen that fell due while nothing played shows at that moment.
TEST_F(GuardFixture, StartingIsRefusedWhilePlaybackIsHeld)
{
    using Reason = ParentalGuard::Reason;
    struct Row
    {
        const char *name;
        bool pinSet;
        int limitMinutes;
        BedtimeWindow bedtime;
        int restMinutes;
        qint64 playedMs;
        QDateTime askedAt;
        bool allowed;
        Reason shown;
    };
    const Row rows[] = {
        {"no PIN, at night", false, 15, nightWindow(), 20, 0, at(15, 22, 0), true, Reason::None},
        {"nothing due", true, 60, nightWindow(), 0, 10 * kMinute, at(15, 16, 30), true, Reason::None},
        {"bedtime began while paused", true, 0, nightWindow(), 0, 0, at(15, 21, 0), false, Reason::Bedtime},
        {"limit used up", true, 15, {}, 0, 30 * kMinute, at(15, 16, 30), false, Reason::Limit},
        {"break prompt showing", true, 0, {}, 20, 30 * kMinute, at(15, 16, 30), false, Reason::None},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        clock->setWall(at(15, 16, 0));
        auto make = [&] {
            return std::make_unique<ParentalGuard>(ParentalGuard::Options{folder.path(), clock, kMinute});
        };
        if (row.pinSet) {
            auto setUp = make();
            ASSERT_EQ(setUp->setPin({}, kPin), ParentalGuard::PinResult::Accepted);
            setUp->setLimits(row.limitMinutes, row.bedtime, row.restMinutes);
        }
        auto guard = make();
        if (row.playedMs > 0)
            play(*guard, row.playedMs, kMinute);
        clock->setWall(row.askedAt);
        EXPECT_EQ(guard->mayStartPlayback(), row.allowed);
        EXPECT_EQ(guard->restReason(), row.shown);
        EXPECT_EQ(guard->holdsPlayback(), !row.allowed);
    }
}

// Five wrong PINs lock entry for five minutes, even for the right PIN, also
// after a restart and after the wall clock is set back.
TEST_F(GuardFixture, FiveWrongPinsLockFiveMinutes)
{
    auto guard = guardWith(15);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(guard->checkPin(QStringLiteral("0000")), ParentalGuard::PinResult::Wrong) << i;
    EXPECT_FALSE(guard->entryLocked());
    EXPECT_EQ(guard->checkPin(QStringLiteral("0000")), ParentalGuard::PinResult::Locked);
    EXPECT_TRUE(guard->entryLocked());
    EXPECT_EQ(guard->checkPin(kPin), ParentalGuard::PinResult::Locked);
    EXPECT_EQ(guard->setPin(kPin, QStringLiteral("1357")), ParentalGuard::PinResult::Locked);

    clock->advance(2 * kMinute);
    clock->setWall(at(15, 12, 0)); // set back four hours
    auto restarted = makeGuard();
    EXPECT_TRUE(restarted->entryLocked());
    EXPECT_LE(restarted->lockRemainingMs(), 5 * kMinute);
    clock->advance(3 * kMinute);
    EXPECT_TRUE(guard->checkPin(kPin) == ParentalGuard::PinResult::Accepted);

    // A fresh run of failures starts from zero.
    EXPECT_EQ(guard->checkPin(QStringLiteral("0000")), ParentalGuard::PinResult::Wrong);
}

// The rest reminder: a prompt without PIN, after the chosen minutes of watching.
TEST_F(GuardFixture, RestReminderIsDismissible)
{
    auto guard = guardWith(0, {}, 20);
    play(*guard, 30 * kMinute, kMinute);
    EXPECT_TRUE(guard->breakPromptShown());
    EXPECT_FALSE(guard->restScreenShown());
    EXPECT_EQ(guard->usedTodayMs(), 20 * kMinute);
    guard->dismissBreak();
    EXPECT_FALSE(guard->holdsPlayback());
    play(*guard, 19 * kMinute, kMinute);
    EXPECT_FALSE(guard->breakPromptShown());
    play(*guard, 1 * kMinute, kMinute);
    EXPECT_TRUE(guard->breakPromptShown());
}

// Changing the PIN needs the current one; the settings file keeps only a hash.
TEST_F(GuardFixture, ChangePinNeedsCurrentAndFileHoldsNoPin)
{
    auto guard = guardWith(30);
    EXPECT_EQ(guard->setPin(QStringLiteral("9999"), QStringLiteral("1357")), ParentalGuard::PinResult::Wrong);
    EXPECT_EQ(guard->setPin(kPin, QStringLiteral("13")), ParentalGuard::PinResult::Invalid);
    EXPECT_EQ(guard->setPin(kPin, QStringLiteral("135790")), ParentalGuard::PinResult::Accepted);
    EXPECT_EQ(guard->checkPin(kPin), ParentalGuard::PinResult::Wrong);
    EXPECT_EQ(guard->checkPin(QStringLiteral("135790")), ParentalGuard::PinResult::Accepted);

    const QString path = dir.filePath("parental.json");
    EXPECT_TRUE(isPrivate(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_FALSE(stored.contains("135790"));
    EXPECT_FALSE(stored.contains(kPin.toLatin1()));
    EXPECT_EQ(makeGuard()->settings().limitMinutes, 30);
}
