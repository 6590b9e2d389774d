#include "FakeClock.h"

#include "ParentalGuard.h"
#include "ViewingLog.h"
#include "parental/ViewingCsv.h"
#include "parental/WeekChartModel.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {
const QString kWeekPin = QStringLiteral("246813");
const WatchedItem kBear{QStringLiteral("p-bear"), QStringLiteral("小熊的森林"), QStringLiteral("http://127.0.0.1/bear.jpg"), {}};
const WatchedItem kFox{QStringLiteral("p-fox"), QStringLiteral("狐狸学画画"), QStringLiteral("http://127.0.0.1/fox.jpg"), {}};

WatchedItem episodeOf(WatchedItem item, const char *episode)
{
    item.episodeId = QString::fromLatin1(episode);
    return item;
}

QList<int> column(const WeekChartModel &model, int (ChartBar::*figure))
{
    QList<int> figures;
    for (const ChartBar &bar : model.bars()->records())
        figures.append(bar.*figure);
    return figures;
}

// The chosen bar's list as "title N集 M分" lines joined by " | ".
std::string titlesAndMinutes(const WeekChartModel &model)
{
    QStringList rows;
    for (const ViewedRow &row : model.programmes()->records())
        rows.append(QStringLiteral("%1 %2集 %3分").arg(row.title).arg(row.episodes).arg(row.minutes));
    return rows.join(QStringLiteral(" | ")).toStdString();
}

// A parent's guard over a folder of its own, moved by a fake clock, and
// players that show an item while they play.
struct WeekFixture : ::testing::Test
{
    QTemporaryDir dir;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(at(12, 9, 0));
    std::unique_ptr<ParentalGuard> guard;
    int desk = 0;
    int touch = 0;

    void SetUp() override
    {
        guard = std::make_unique<ParentalGuard>(ParentalGuard::Options{dir.path(), clock, kMinute});
        ASSERT_EQ(guard->setPin({}, kWeekPin), ParentalGuard::PinResult::Accepted);
        BedtimeWindow night;
        night.enabled = true;
        night.start = QTime(20, 30);
        night.end = QTime(7, 0);
        guard->setLimits(60, night, 0);
    }
    void show(const void *player, const WatchedItem &item) { guard->setWatchedItem(player, item); }
    void start(const void *player) { guard->reportPlayback(player, true, true); }
    void stop(const void *player) { guard->reportPlayback(player, false, false); }
    // Time passes a minute at a time, counted as the players report it.
    void pass(int minutes)
    {
        for (int i = 0; i < minutes; ++i) {
            clock->advance(kMinute);
            guard->tick();
        }
    }
    void watch(const WatchedItem &item, int minutes)
    {
        show(&desk, item);
        start(&desk);
        pass(minutes);
        stop(&desk);
    }
    void moveTo(const QDateTime &moment)
    {
        clock->advanceTo(moment);
        guard->tick();
    }
};
} // namespace

// Seven scripted days: bars, the limit line, bedtime minutes only with the
// PIN lifted, a night across midnight split between its days, two players
// at once counted once, and each day's list newest first.
TEST_F(WeekFixture, AWeekOfPlaybackGivesTheBarsAndTheLists)
{
    watch(episodeOf(kBear, "b1"), 20);                                        // 12th
    moveTo(at(13, 10, 0));
    watch(episodeOf(kBear, "b2"), 10);
    watch(episodeOf(kBear, "b3"), 5);
    watch(episodeOf(kFox, "f1"), 15);                                         // 13th
    moveTo(at(14, 10, 0));
    show(&desk, episodeOf(kBear, "b4"));
    show(&touch, episodeOf(kFox, "f2"));
    start(&desk);
    start(&touch);
    pass(30);                                                                 // 14th: both at once
    stop(&touch);
    stop(&desk);
    moveTo(at(16, 15, 0));
    watch(episodeOf(kFox, "f2"), 15);                                         // 16th
    moveTo(at(16, 20, 30));
    EXPECT_FALSE(guard->mayStartPlayback()); // bedtime holds playback...
    ASSERT_EQ(guard->unlockForToday(kWeekPin), ParentalGuard::PinResult::Accepted); // ...until the PIN
    watch(episodeOf(kBear, "b5"), 20);
    moveTo(at(16, 23, 50));
    watch(episodeOf(kBear, "b6"), 25);                                        // to 00:15 on the 17th
    moveTo(at(18, 9, 0));
    watch(episodeOf(kFox, "f3"), 5);                                          // 18th, today

    WeekChartModel model(*guard);
    EXPECT_EQ(guard->today(), QDate(2026, 12, 18));
    EXPECT_EQ(column(model, &ChartBar::minutes), QList<int>({20, 30, 30, 0, 45, 15, 5}));
    EXPECT_EQ(column(model, &ChartBar::bedtimeMinutes), QList<int>({0, 0, 0, 0, 30, 15, 0}));
    EXPECT_EQ(model.limitMinutes(), 60);
    EXPECT_EQ(model.scaleMinutes(), 60);
    EXPECT_EQ(model.bars()->at(6).label, QStringLiteral("今天"));
    EXPECT_EQ(model.bars()->at(4).accessibleName,
              QStringLiteral("12月16日周三：观看 45 分钟，睡前时段 30 分钟，上限 60 分钟"));

    EXPECT_EQ(model.selectedIndex(), 6);
    EXPECT_EQ(titlesAndMinutes(model), "狐狸学画画 1集 5分");
    model.select(1);
    EXPECT_EQ(titlesAndMinutes(model), "狐狸学画画 1集 15分 | 小熊的森林 2集 15分");
    model.select(2);
    EXPECT_EQ(titlesAndMinutes(model), "狐狸学画画 1集 30分"); // the later player's
    model.select(4);
    EXPECT_EQ(titlesAndMinutes(model), "小熊的森林 2集 30分 | 狐狸学画画 1集 15分");
    EXPECT_EQ(model.programmes()->at(0).cover, kBear.coverUrl);
    model.select(3);
    EXPECT_EQ(titlesAndMinutes(model), "");

    model.setByWeek(true);
    EXPECT_EQ(column(model, &ChartBar::minutes), QList<int>({0, 0, 0, 145}));
    EXPECT_EQ(model.limitMinutes(), 420);
    EXPECT_EQ(titlesAndMinutes(model), "狐狸学画画 3集 65分 | 小熊的森林 5集 80分");

    // "导出": the 90 days as CSV where the parent said, or a clear failure.
    EXPECT_FALSE(model.exportCsv(dir.filePath("no-such-folder/观看.csv")));
    EXPECT_EQ(model.exportText(), QStringLiteral("导出失败，请换一个位置"));
    const QString exported = dir.filePath("观看记录.csv");
    ASSERT_TRUE(model.exportCsv(QUrl::fromLocalFile(exported).toString()));
    EXPECT_EQ(model.exportText(), QStringLiteral("已导出到 ") + exported);
    QFile csv(exported);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 1 + 8); // the header, then a line per programme and day
    EXPECT_TRUE(lines.contains(QStringLiteral("2026-12-16,45,30,p-bear,小熊的森林,2,30")));

    // A new guard (a restart) reads the same history back.
    guard.reset();
    guard = std::make_unique<ParentalGuard>(ParentalGuard::Options{dir.path(), clock, kMinute});
    guard->tick();
    EXPECT_EQ(column(WeekChartModel(*guard), &ChartBar::minutes), QList<int>({20, 30, 30, 0, 45, 15, 5}));
}

// Without a PIN nothing is kept; the history is private and holds no PIN.
TEST(WeekHistory, KeptOnlyWithControlsOnAndPrivately)
{
    QTemporaryDir dir;
    auto clock = std::make_shared<FakeClock>(at(12, 9, 0));
    int player = 0;
    {
        ParentalGuard guard(ParentalGuard::Options{dir.path(), clock, kMinute});
        guard.setWatchedItem(&player, kBear);
        guard.reportPlayback(&player, true, true);
        clock->advance(10 * kMinute);
        guard.tick();
        guard.reportPlayback(&player, false, false);
    }
    EXPECT_FALSE(QDir(dir.filePath("viewing")).exists());

    ParentalGuard guard(ParentalGuard::Options{dir.path(), clock, kMinute});
    ASSERT_EQ(guard.setPin({}, kWeekPin), ParentalGuard::PinResult::Accepted);
    guard.setWatchedItem(&player, kBear);
    guard.reportPlayback(&player, true, true);
    clock->advance(10 * kMinute);
    guard.tick();
    guard.reportPlayback(&player, false, false);
    const QString day = dir.filePath("viewing/2026-12-12.json");
    ASSERT_TRUE(QFile::exists(day));
    EXPECT_TRUE(isPrivate(day));
    EXPECT_EQ(QFile::permissions(dir.filePath("viewing")).toInt() & 0x0077, 0) << "folder open to others";
    QFile file(day);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_TRUE(stored.contains("p-bear"));
    EXPECT_FALSE(stored.contains(kWeekPin.toLatin1()));
    EXPECT_FALSE(stored.contains("argon2"));
}

// A damaged day is skipped, a damaged entry inside a day too, the rest kept;
// days 90 and more before today are dropped on the next save.
TEST(ViewingLog, DamagedRecordsSkippedAndOldDaysDropped)
{
    QTemporaryDir dir;
    ViewingLog log(dir.filePath("viewing"));
    const QDate today(2026, 12, 18);
    for (int back = 0; back < 100; ++back) {
        ViewingDay day;
        day.day = today.addDays(-back);
        day.watchedMs = (back + 1) * kMinute;
        ASSERT_TRUE(log.add(day));
    }
    struct Damage
    {
        int daysBack;
        QByteArray contents;
    };
    const Damage damages[] = {
        {1, "{\"day\":\"2026-12-17\",\"watch"},                         // cut short
        {2, "[1,2,3]"},                                                 // not an object
        {3, "{\"day\":\"2026-12-01\",\"watchedMs\":60000}"},            // another day's record
        {4, "{\"day\":\"2026-12-14\",\"watchedMs\":\"lots\"}"},         // wrong type
        {5, "\xff\xfe\x00garbage"},
    };
    for (const Damage &damage : damages) {
        QFile file(dir.filePath("viewing/" + today.addDays(-damage.daysBack).toString(Qt::ISODate) + ".json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage.contents);
    }
    ViewingDay withBadEntry;
    withBadEntry.day = today.addDays(-6);
    withBadEntry.watchedMs = 7 * kMinute;
    QJsonObject json = withBadEntry.toJson();
    json["programmes"] = QJsonArray{QJsonObject{{"id", 5}}, QJsonObject{{"id", "p-fox"}, {"watchedMs", 60000}}};
    QFile entryFile(dir.filePath("viewing/" + withBadEntry.day.toString(Qt::ISODate) + ".json"));
    ASSERT_TRUE(entryFile.open(QIODevice::WriteOnly));
    entryFile.write(QJsonDocument(json).toJson());
    entryFile.close();

    const QList<ViewingDay> week = log.load(today.addDays(-6), today);
    QList<int> backs;
    for (const ViewingDay &day : week)
        backs.append(int(day.day.daysTo(today)));
    EXPECT_EQ(backs, QList<int>({6, 0}));
    ASSERT_EQ(week.first().programmes.size(), 1);
    EXPECT_EQ(week.first().programmes.first().id, "p-fox");

    log.prune(today);
    const QStringList left = QDir(log.folder()).entryList({"*.json"}, QDir::Files, QDir::Name);
    EXPECT_EQ(left.size(), ViewingLog::kKeepDays);
    EXPECT_EQ(left.first(), today.addDays(-(ViewingLog::kKeepDays - 1)).toString(Qt::ISODate) + ".json");
    // A damaged day is written anew by the next share of time.
    ViewingDay more;
    more.day = today.addDays(-1);
    more.watchedMs = 2 * kMinute;
    ASSERT_TRUE(log.add(more));
    ASSERT_EQ(log.load(more.day, more.day).size(), 1);
    EXPECT_EQ(log.load(more.day, more.day).first().watchedMs, 2 * kMinute);
}

// Two writers add their own shares to one day.
TEST(ViewingLog, SharesAddUp)
{
    QTemporaryDir dir;
    ViewingLog first(dir.path());
    ViewingLog second(dir.path());
    ViewingDay share;
    share.day = QDate(2026, 12, 18);
    share.watchedMs = 3 * kMinute;
    share.programmes = {{"p-bear", "小熊", {}, {"b1"}, 3 * kMinute, 10}};
    ASSERT_TRUE(first.add(share));
    share.programmes = {{"p-bear", "小熊", {}, {"b1", "b2"}, 3 * kMinute, 20}};
    ASSERT_TRUE(second.add(share));
    const ViewingDay day = first.load(share.day, share.day).value(0);
    EXPECT_EQ(day.watchedMs, 6 * kMinute);
    ASSERT_EQ(day.programmes.size(), 1);
    EXPECT_EQ(day.programmes[0].episodes, QStringList({"b1", "b2"}));
    EXPECT_EQ(day.programmes[0].watchedMs, 6 * kMinute);
    EXPECT_EQ(day.programmes[0].lastSeenMs, 20);
}

// The export: a header, one line per programme and day, fields quoted, and
// no cell a spreadsheet would run as a formula.
TEST(ViewingCsv, LinesQuotedAndNoFormulas)
{
    ViewingDay quiet;
    quiet.day = QDate(2026, 12, 17);
    quiet.watchedMs = 4 * kMinute;
    ViewingDay busy;
    busy.day = QDate(2026, 12, 18);
    busy.watchedMs = 30 * kMinute;
    busy.bedtimeMs = 10 * kMinute;
    busy.programmes = {{"p-1", "熊, 和 \"狐狸\"", {}, {"e1", "e2"}, 20 * kMinute, 0},
                       {"p-2", "=HYPERLINK(\"x\")", {}, {"e3"}, 10 * kMinute, 0}};
    EXPECT_EQ(ViewingCsv::text({quiet, busy}),
              QStringLiteral("日期,当天分钟,睡前分钟,节目编号,节目名称,集数,节目分钟\n"
                             "2026-12-17,4,0,,,,\n"
                             "2026-12-18,30,10,p-1,\"熊, 和 \"\"狐狸\"\"\",2,20\n"
                             "2026-12-18,30,10,p-2,\"'=HYPERLINK(\"\"x\"\")\",1,10\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath("观看记录.csv");
    ASSERT_TRUE(ViewingCsv::write(path, {busy}));
    EXPECT_TRUE(isPrivate(path));
    EXPECT_FALSE(ViewingCsv::write(dir.filePath("no/such/folder/x.csv"), {busy}));
}
