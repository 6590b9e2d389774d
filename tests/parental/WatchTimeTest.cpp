#include "FakeClock.h"

#include "BedtimeWindow.h"
#include "WatchTimeCounter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct CounterFixture : ::testing::Test
{
    QTemporaryDir dir;
    FakeClock clock{at(15, 10, 0)};
    QString path() const { return dir.filePath("watchtime.json"); }
    int sourceA = 0;
    int sourceB = 0;

    void run(WatchTimeCounter &counter, qint64 ms)
    {
        clock.advance(ms);
        counter.update();
    }
};
} // namespace

// Only real playing counts; two players at once count once.
TEST_F(CounterFixture, CountsOnlyWhilePlaying)
{
    WatchTimeCounter counter(clock, path());
    run(counter, 30 * kSecond); // nothing plays
    EXPECT_EQ(counter.usedTodayMs(), 0);

    counter.setPlaying(&sourceA, true);
    run(counter, 10 * kSecond);
    EXPECT_EQ(counter.usedTodayMs(), 10 * kSecond);

    counter.setPlaying(&sourceA, false); // paused, or buffering
    run(counter, 20 * kSecond);
    EXPECT_EQ(counter.usedTodayMs(), 10 * kSecond);

    counter.setPlaying(&sourceA, true);
    counter.setPlaying(&sourceB, true);
    run(counter, 5 * kSecond);
    counter.setPlaying(&sourceA, false);
    run(counter, 5 * kSecond);
    counter.setPlaying(&sourceB, false);
    run(counter, 5 * kSecond);
    EXPECT_EQ(counter.usedTodayMs(), 20 * kSecond);
    EXPECT_EQ(counter.record().sinceBreakMs, 20 * kSecond);
}

// Local midnight starts a new day; what was used is kept across restarts.
TEST_F(CounterFixture, ResetsAtMidnightAndSurvivesRestart)
{
    clock.setWall(at(15, 23, 59, 0));
    {
        WatchTimeCounter counter(clock, path());
        counter.setPlaying(&sourceA, true);
        run(counter, 40 * kSecond);
        EXPECT_EQ(counter.usedTodayMs(), 40 * kSecond);
        counter.setPlaying(&sourceA, false);
    }
    {
        WatchTimeCounter restarted(clock, path());
        EXPECT_EQ(restarted.usedTodayMs(), 40 * kSecond);
        restarted.setPlaying(&sourceA, true);
        run(restarted, 30 * kSecond); // 00:00:10
        EXPECT_EQ(restarted.record().day, QDate(2026, 12, 16));
        EXPECT_EQ(restarted.usedTodayMs(), 0);
        run(restarted, 5 * kSecond);
        EXPECT_EQ(restarted.usedTodayMs(), 5 * kSecond);
        restarted.setPlaying(&sourceA, false);
    }
    // A later start on the next day sees the new day's use.
    clock.advance(2 * 60 * kMinute);
    WatchTimeCounter later(clock, path());
    EXPECT_EQ(later.usedTodayMs(), 5 * kSecond);
}

// Setting the clock back, the same day or to yesterday, gives nothing back,
// also after a restart.
TEST_F(CounterFixture, BackwardsClockGivesNoTimeBack)
{
    WatchTimeCounter counter(clock, path());
    counter.setPlaying(&sourceA, true);
    run(counter, 30 * kMinute);
    clock.setWall(at(15, 9, 0));
    run(counter, kMinute);
    EXPECT_EQ(counter.usedTodayMs(), 31 * kMinute);

    clock.setWall(at(14, 22, 0));
    run(counter, kMinute);
    EXPECT_EQ(counter.usedTodayMs(), 32 * kMinute);
    EXPECT_EQ(counter.record().day, QDate(2026, 12, 15));
    counter.setPlaying(&sourceA, false);

    WatchTimeCounter restarted(clock, path());
    EXPECT_EQ(restarted.usedTodayMs(), 32 * kMinute);
    EXPECT_EQ(restarted.record().day, QDate(2026, 12, 15));
}

// The file is the user's alone; an unreadable one starts afresh.
TEST_F(CounterFixture, FileIsPrivateAndBadFileStartsAfresh)
{
    {
        WatchTimeCounter counter(clock, path());
        counter.setPlaying(&sourceA, true);
        run(counter, kMinute);
        counter.setPlaying(&sourceA, false);
    }
    EXPECT_TRUE(isPrivate(path()));

    for (const QByteArray &bad : {QByteArray("{not json"), QByteArray("[1,2]"), QByteArray(R"({"day":7,"usedMs":"x"})")}) {
        SCOPED_TRACE(bad.toStdString());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bad);
        file.close();
        WatchTimeCounter counter(clock, path());
        EXPECT_EQ(counter.usedTodayMs(), 0);
        EXPECT_EQ(counter.record().day, QDate(2026, 12, 15));
    }
}

// Two processes on one file: each adds its own time to the count there, and
// each sees the other's after its next save.
TEST_F(CounterFixture, TwoCountersAddToOneCount)
{
    WatchTimeCounter first(clock, path());
    WatchTimeCounter second(clock, path());
    first.setPlaying(&sourceA, true);
    second.setPlaying(&sourceB, true);
    for (int i = 0; i < 12; ++i) {
        clock.advance(kSecond);
        first.update();
        second.update();
    }
    first.setPlaying(&sourceA, false);
    second.setPlaying(&sourceB, false);
    EXPECT_EQ(second.usedTodayMs(), 24 * kSecond);
    EXPECT_EQ(WatchTimeCounter(clock, path()).usedTodayMs(), 24 * kSecond);

    // An allowance given in one process survives the other's next save.
    first.grantGrace(15 * kMinute);
    second.setPlaying(&sourceB, true);
    run(second, 2 * kSecond);
    second.save();
    EXPECT_EQ(second.record().graceUntilMs, 24 * kSecond + 15 * kMinute);
    EXPECT_EQ(second.usedTodayMs(), 26 * kSecond);
}

// While playing the count reaches the file every five seconds, so a crash or
// kill loses little.
TEST_F(CounterFixture, SavedEveryFiveSeconds)
{
    WatchTimeCounter counter(clock, path());
    counter.setPlaying(&sourceA, true);
    for (int second = 1; second <= 11; ++second)
        run(counter, kSecond);
    EXPECT_EQ(WatchTimeCounter(clock, path()).usedTodayMs(), 10 * kSecond);
}

// A new day starts by the date in the counter's zone, and never before the
// boot-time clock has seen the day out; after a reboot only the wall clock
// is left to go by.
TEST_F(CounterFixture, NewDayWaitsForTheBootClock)
{
    struct Row
    {
        const char *name;
        std::function<void(FakeClock &)> move;
        bool restart;
        QDate day;
    };
    const QDate d15(2026, 12, 15);
    const QDate d16(2026, 12, 16);
    const Row rows[] = {
        {"wall clock set to tomorrow", [](FakeClock &c) { c.setWall(at(16, 9, 0)); }, false, d15},
        {"wall clock set to tomorrow, restart", [](FakeClock &c) { c.setWall(at(16, 9, 0)); }, true, d15},
        {"zone ahead to tomorrow, restart", [](FakeClock &c) { c.setZone(QTimeZone(14 * 3600)); }, true, d15},
        {"time passes to midnight", [](FakeClock &c) { c.advanceTo(at(16, 0, 0)); }, false, d16},
        {"time passes to midnight, restart", [](FakeClock &c) { c.advanceTo(at(16, 0, 0)); }, true, d16},
        {"reboot, wall clock set to tomorrow",
         [](FakeClock &c) {
             c.reboot();
             c.setWall(at(16, 9, 0));
         },
         true, d16},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir rowDir;
        FakeClock rowClock(at(15, 10, 0));
        const QString file = rowDir.filePath("watchtime.json");
        auto counter = std::make_unique<WatchTimeCounter>(rowClock, file, QTimeZone::utc());
        counter->setPlaying(&sourceA, true);
        rowClock.advance(kMinute);
        counter->update();
        counter->setPlaying(&sourceA, false);
        row.move(rowClock);
        if (row.restart)
            counter = std::make_unique<WatchTimeCounter>(rowClock, file, QTimeZone::utc());
        counter->update();
        EXPECT_EQ(counter->record().day, row.day);
        EXPECT_EQ(counter->usedTodayMs(), row.day == d15 ? kMinute : 0);
    }
}

TEST(BedtimeWindow, EdgesAcrossMidnight)
{
    struct Row
    {
        const char *start;
        const char *end;
        QDateTime moment;
        bool inside;
        QDate night;
    };
    const QDate d15(2026, 12, 15);
    const QDate d14(2026, 12, 14);
    const Row rows[] = {
        {"20:30", "07:00", at(15, 20, 29, 59), false, d15},
        {"20:30", "07:00", at(15, 20, 30), true, d15},
        {"20:30", "07:00", at(15, 23, 59, 59), true, d15},
        {"20:30", "07:00", at(15, 0, 0), true, d14},
        {"20:30", "07:00", at(15, 6, 59, 59), true, d14},
        {"20:30", "07:00", at(15, 7, 0), false, d15},
        {"20:30", "07:00", at(15, 12, 0), false, d15},
        {"13:00", "15:00", at(15, 12, 59), false, d15},
        {"13:00", "15:00", at(15, 13, 0), true, d15},
        {"13:00", "15:00", at(15, 15, 0), false, d15},
        {"21:00", "21:00", at(15, 21, 0), false, d15}, // empty window
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1-%2 at %3").arg(row.start, row.end, row.moment.toString()).toStdString());
        BedtimeWindow window;
        window.enabled = true;
        window.start = QTime::fromString(row.start, "HH:mm");
        window.end = QTime::fromString(row.end, "HH:mm");
        EXPECT_EQ(window.contains(row.moment), row.inside);
        EXPECT_EQ(window.nightOf(row.moment), row.night);
        window.enabled = false;
        EXPECT_FALSE(window.contains(row.moment));
    }
}
