#include "FakeClock.h"
#include "MemorySealStore.h"

#include "ParentalGuard.h"
#include "PinHasher.h"
#include "PrivateJsonFile.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {
const QString kPin = QStringLiteral("246813");

struct GuardFixture : ::testing::Test
{
    QTemporaryDir dir;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(at(15, 16, 0));
    std::shared_ptr<MemorySealStore> seal = std::make_shared<MemorySealStore>();
    QString folder = dir.path();
    int player = 0;

    std::unique_ptr<ParentalGuard> makeGuard()
    {
        auto guard = std::make_unique<ParentalGuard>(ParentalGuard::Options{folder, clock, kMinute});
        guard->attachSeal(seal);
        return guard;
    }
    // Each row of a table: an empty folder and keychain.
    void startAfresh(const QTemporaryDir &rowDir)
    {
        folder = rowDir.path();
        seal = std::make_shared<MemorySealStore>();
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
    struct Row
    {
        const char *pin;
        bool checkable; // may open the controls
        bool settable;  // may be chosen as a new PIN
    };
    const Row rows[] = {
        {"", false, false},           {"123", false, false},          {"12a4", false, false},
        {" 123456", false, false},    {"１２３４５６", false, false}, {"1234567890123", false, false},
        {"1234", true, false},        {"12345", true, false},         {"000000", true, true},
        {"123456789012", true, true},
    };
    for (const Row &row : rows) {
        const QString pin = QString::fromUtf8(row.pin);
        EXPECT_EQ(PinHasher::isValidPin(pin), row.checkable) << row.pin;
        EXPECT_EQ(PinHasher::isValidNewPin(pin), row.settable) << row.pin;
    }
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
    clock->advanceTo(at(16, 9, 0));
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
    clock->advanceTo(at(15, 20, 30));
    auto guard = makeGuard();
    EXPECT_EQ(guard->restReason(), ParentalGuard::Reason::Bedtime);
    EXPECT_EQ(guard->unlockForToday(kPin), ParentalGuard::PinResult::Accepted);

    // Lifted for the night, also after midnight; the next night it is back.
    clock->advanceTo(at(16, 1, 0));
    play(*guard, 10 * kMinute);
    EXPECT_FALSE(guard->restScreenShown());
    clock->advanceTo(at(16, 20, 45));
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
// after a restart with the wall clock set back or ahead (the boot-time clock
// keeps the lock's end); only a reboot falls back to the wall clock's end.
TEST_F(GuardFixture, FiveWrongPinsLockFiveMinutes)
{
    struct Row
    {
        const char *name;
        std::function<void(FakeClock &)> move;
        bool lockedAfterRestart;
    };
    const Row rows[] = {
        {"wall set back four hours", [](FakeClock &c) { c.setWall(c.now().addSecs(-4 * 3600)); }, true},
        {"wall set ahead an hour", [](FakeClock &c) { c.setWall(c.now().addSecs(3600)); }, true},
        {"zone moved", [](FakeClock &c) { c.setZone(QTimeZone(-10 * 3600)); }, true},
        {"reboot", [](FakeClock &c) { c.reboot(); }, true},
        {"reboot, wall set ahead an hour",
         [](FakeClock &c) {
             c.reboot();
             c.setWall(c.now().addSecs(3600));
         },
         false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir rowDir;
        auto guard = std::make_unique<ParentalGuard>(ParentalGuard::Options{rowDir.path(), clock, kMinute});
        ASSERT_EQ(guard->setPin({}, kPin), ParentalGuard::PinResult::Accepted);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(guard->checkPin(QStringLiteral("000000")), ParentalGuard::PinResult::Wrong) << i;
        EXPECT_FALSE(guard->entryLocked());
        EXPECT_EQ(guard->checkPin(QStringLiteral("000000")), ParentalGuard::PinResult::Locked);
        EXPECT_TRUE(guard->entryLocked());
        EXPECT_EQ(guard->checkPin(kPin), ParentalGuard::PinResult::Locked);
        EXPECT_EQ(guard->setPin(kPin, QStringLiteral("135790")), ParentalGuard::PinResult::Locked);

        clock->advance(2 * kMinute);
        row.move(*clock);
        auto restarted = std::make_unique<ParentalGuard>(ParentalGuard::Options{rowDir.path(), clock, kMinute});
        EXPECT_EQ(restarted->entryLocked(), row.lockedAfterRestart);
        EXPECT_LE(restarted->lockRemainingMs(), 5 * kMinute);
        clock->advance(3 * kMinute);
        EXPECT_EQ(guard->checkPin(kPin), ParentalGuard::PinResult::Accepted);
        // A fresh run of failures starts from zero.
        EXPECT_EQ(guard->checkPin(QStringLiteral("000000")), ParentalGuard::PinResult::Wrong);
    }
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
    EXPECT_EQ(guard->setPin(QStringLiteral("999999"), QStringLiteral("135790")), ParentalGuard::PinResult::Wrong);
    EXPECT_EQ(guard->setPin(kPin, QStringLiteral("13")), ParentalGuard::PinResult::Invalid);
    EXPECT_EQ(guard->setPin(kPin, QStringLiteral("1357")), ParentalGuard::PinResult::Invalid); // too short now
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

// A PIN of four digits set before six became the minimum still opens the
// controls; changing it needs six.
TEST_F(GuardFixture, FourDigitPinFromBeforeStillOpens)
{
    ParentalSettings before;
    before.pinHash = PinHasher::hash(QStringLiteral("2468"));
    before.limitMinutes = 30;
    ASSERT_TRUE(PrivateJsonFile::write(dir.filePath("parental.json"), before.toJson()));
    auto guard = makeGuard();
    EXPECT_FALSE(guard->restScreenShown());
    EXPECT_EQ(guard->checkPin(QStringLiteral("2468")), ParentalGuard::PinResult::Accepted);
    EXPECT_EQ(guard->setPin(QStringLiteral("2468"), QStringLiteral("1357")), ParentalGuard::PinResult::Invalid);
    EXPECT_EQ(guard->setPin(QStringLiteral("2468"), QStringLiteral("135790")), ParentalGuard::PinResult::Accepted);
    EXPECT_EQ(guard->checkPin(QStringLiteral("2468")), ParentalGuard::PinResult::Wrong);
}

namespace {
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void editJson(const QString &path, const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject object = PrivateJsonFile::read(path);
    edit(object);
    ASSERT_TRUE(PrivateJsonFile::write(path, object));
}
} // namespace

// With the controls on, a settings or watch time file that is deleted,
// damaged or edited holds playback behind the rest screen, also after more
// restarts, until the PIN (checked against the seal, not the file) writes
// the files again from the seal's settings.
TEST_F(GuardFixture, TamperedFilesHoldUntilThePin)
{
    struct Row
    {
        const char *name;
        std::function<void(const QDir &)> tamper;
        bool lockedAfter = false; // the PIN entry lock survives the edit
    };
    const auto settings = [](const QDir &d) { return d.filePath("parental.json"); };
    const auto watch = [](const QDir &d) { return d.filePath("watchtime.json"); };
    const Row rows[] = {
        {"settings deleted", [&](const QDir &d) { QFile::remove(settings(d)); }},
        {"settings garbage", [&](const QDir &d) { writeBytes(settings(d), "{garbage"); }},
        {"settings not an object", [&](const QDir &d) { writeBytes(settings(d), "[]"); }},
        {"limit edited off", [&](const QDir &d) { editJson(settings(d), [](QJsonObject &o) { o["limitMinutes"] = 0; }); }},
        {"PIN replaced",
         [&](const QDir &d) {
             editJson(settings(d), [](QJsonObject &o) {
                 o["pinHash"] = QString::fromLatin1(PinHasher::hash(QStringLiteral("111111")));
             });
         }},
        {"zone edited", [&](const QDir &d) { editJson(settings(d), [](QJsonObject &o) { o["zone"] = "UTC+14:00"; }); }},
        {"PIN lock cleared",
         [&](const QDir &d) {
             editJson(settings(d), [](QJsonObject &o) {
                 for (const char *key : {"failedPins", "lockedUntil", "lockBootId", "lockedUntilBootMs"})
                     o.remove(QLatin1String(key));
             });
         },
         true},
        {"watch time deleted", [&](const QDir &d) { QFile::remove(watch(d)); }},
        {"watch time garbage", [&](const QDir &d) { writeBytes(watch(d), "{"); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir rowDir;
        startAfresh(rowDir);
        {
            auto guard = guardWith(30);
            play(*guard, 10 * kMinute);
            if (row.lockedAfter) {
                for (int i = 0; i < 5; ++i)
                    guard->checkPin(QStringLiteral("000000"));
                ASSERT_TRUE(guard->entryLocked());
            }
        }
        row.tamper(QDir(folder));
        for (int restart = 1; restart <= 2; ++restart) {
            auto guard = makeGuard();
            EXPECT_EQ(guard->restReason(), ParentalGuard::Reason::Tampered) << "restart " << restart;
            EXPECT_TRUE(guard->holdsPlayback());
            EXPECT_EQ(guard->entryLocked(), row.lockedAfter);
        }
        auto guard = makeGuard();
        if (row.lockedAfter) {
            EXPECT_EQ(guard->unlockWithMoreTime(kPin), ParentalGuard::PinResult::Locked);
            clock->advance(5 * kMinute);
        }
        EXPECT_EQ(guard->unlockWithMoreTime(QStringLiteral("111111")), ParentalGuard::PinResult::Wrong);
        EXPECT_EQ(guard->unlockWithMoreTime(kPin), ParentalGuard::PinResult::Accepted);
        EXPECT_FALSE(guard->restScreenShown());

        auto after = makeGuard();
        EXPECT_FALSE(after->restScreenShown());
        EXPECT_EQ(after->settings().limitMinutes, 30);
        EXPECT_EQ(after->zone().id(), QTimeZone::utc().id());
        EXPECT_EQ(after->checkPin(kPin), ParentalGuard::PinResult::Accepted);
    }
}

// Controls set before the seal existed are sealed at the next start. A seal
// that cannot be read holds playback: the settings file's own PIN lifts the
// hold, and without one no PIN does.
TEST_F(GuardFixture, SealAdoptedOrHeldWhenUnreadable)
{
    {
        ParentalGuard unsealed(ParentalGuard::Options{folder, clock, kMinute});
        ASSERT_EQ(unsealed.setPin({}, kPin), ParentalGuard::PinResult::Accepted);
        unsealed.setLimits(30, {}, 0);
    }
    EXPECT_FALSE(seal->stored.has_value());
    EXPECT_FALSE(makeGuard()->restScreenShown());
    ASSERT_TRUE(seal->stored.has_value());
    EXPECT_EQ(seal->stored->settings.value("limitMinutes").toInt(), 30);

    seal->reachable = false;
    {
        auto guard = makeGuard();
        EXPECT_EQ(guard->restReason(), ParentalGuard::Reason::Tampered);
        EXPECT_EQ(guard->unlockForToday(QStringLiteral("000000")), ParentalGuard::PinResult::Wrong);
        EXPECT_EQ(guard->unlockForToday(kPin), ParentalGuard::PinResult::Accepted);
        EXPECT_FALSE(guard->holdsPlayback());
    }

    QFile::remove(dir.filePath("parental.json"));
    auto guard = makeGuard();
    EXPECT_EQ(guard->restReason(), ParentalGuard::Reason::Tampered);
    for (const QString &pin : {kPin, QStringLiteral("000000")})
        EXPECT_EQ(guard->unlockWithMoreTime(pin), ParentalGuard::PinResult::Wrong);
    EXPECT_TRUE(guard->restScreenShown());
}

// Days and bedtime follow the zone stored with the PIN, and a new day waits
// for the boot-time clock: moving TZ or the wall clock neither gives the
// day's time back nor ends bedtime. A real night does; so does a reboot
// with the wall clock moved (what a program on a shared account cannot see).
TEST_F(GuardFixture, ZoneAndClockMovesKeepTheDay)
{
    struct Row
    {
        const char *name;
        std::function<void(FakeClock &)> move;
        ParentalGuard::Reason expected;
        qint64 usedMs;
    };
    const Row rows[] = {
        {"zone 14 hours ahead (tomorrow)", [](FakeClock &c) { c.setZone(QTimeZone(14 * 3600)); },
         ParentalGuard::Reason::Limit, 15 * kMinute},
        {"wall clock set to tomorrow", [](FakeClock &c) { c.setWall(at(16, 9, 0)); }, ParentalGuard::Reason::Limit,
         15 * kMinute},
        {"bedtime, zone 10 hours back (midday)",
         [](FakeClock &c) {
             c.advanceTo(at(15, 21, 0));
             c.setZone(QTimeZone(-10 * 3600));
         },
         ParentalGuard::Reason::Bedtime, 15 * kMinute},
        {"a night passes", [](FakeClock &c) { c.advanceTo(at(16, 9, 0)); }, ParentalGuard::Reason::None, 0},
        {"reboot, wall clock set to tomorrow",
         [](FakeClock &c) {
             c.reboot();
             c.setWall(at(16, 9, 0));
         },
         ParentalGuard::Reason::None, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir rowDir;
        startAfresh(rowDir);
        clock = std::make_shared<FakeClock>(at(15, 16, 0));
        {
            auto guard = guardWith(15, nightWindow());
            play(*guard, 30 * kMinute);
            ASSERT_EQ(guard->restReason(), ParentalGuard::Reason::Limit);
        }
        row.move(*clock);
        auto guard = makeGuard();
        EXPECT_EQ(guard->restReason(), row.expected);
        EXPECT_EQ(guard->usedTodayMs(), row.usedMs);
    }
}

// Quitting writes what was watched since the last save (the process guard
// is never destroyed, so its destructor cannot).
TEST_F(GuardFixture, QuitSavesTheCount)
{
    auto guard = guardWith(60);
    guard->reportPlayback(&player, true, true);
    clock->advance(3 * kSecond); // under the five-second save
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    const QJsonObject saved = PrivateJsonFile::read(dir.filePath("watchtime.json"));
    EXPECT_EQ(qint64(saved.value("usedMs").toDouble()), 3 * kSecond);
    guard->reportPlayback(&player, false, false);
}
