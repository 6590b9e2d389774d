#include "FakeClock.h"

#include "BedtimeWindow.h"
#include "WatchTimeCounter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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
