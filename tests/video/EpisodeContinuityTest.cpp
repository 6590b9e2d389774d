#include "ParentalGuard.h"
#include "parental/FakeClock.h"
#include "video/NextEpisodeCountdown.h"
#include "video/WatchProgressCadence.h"
#include "video/VideoDetailVM.h"
#include "video/WatchProgressRecorder.h"
#include "video/WatchResume.h"

#include "support/WaitFor.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Moment = WatchProgressCadence::Moment;

// A parental guard with a PIN whose bedtime can begin while a child watches.
struct GuardForTest
{
    QTemporaryDir dir;
    ParentalGuard *guard = nullptr;
    int player = 0;

    GuardForTest()
    {
        auto clock = std::make_shared<FakeClock>(at(15, 16, 0));
        guard = new ParentalGuard(ParentalGuard::Options{dir.path(), clock, 60 * 1000});
        guard->setPin({}, QStringLiteral("246813"));
        ParentalGuard::install(guard);
        guard->reportPlayback(&player, true, true);
    }
    ~GuardForTest() { guard->forget(&player); }

    void bedtimeBegins()
    {
        BedtimeWindow now;
        now.enabled = true;
        now.start = QTime(15, 0);
        now.end = QTime(17, 0);
        guard->setLimits(0, now, 0);
    }
};

} // namespace

// The episode after the one that ended, never past the last, and none while
// the free preview or the parental guard holds playback, nor after an
// episode that was to be the last before a rest.
TEST(NextEpisodeCountdown, WhichEpisodeFollows)
{
    struct Row
    {
        const char *name;
        EpisodeEnd end;
        int next;
    };
    const Row rows[] = {
        {"first of three", {0, 3, false, false, false}, 1},
        {"middle of three", {1, 3, false, false, false}, 2},
        {"last of three", {2, 3, false, false, false}, -1},
        {"the only one", {0, 1, false, false, false}, -1},
        {"not in the list", {-1, 3, false, false, false}, -1},
        {"held by the free preview", {0, 3, true, false, false}, -1},
        {"rest screen up", {0, 3, false, true, false}, -1},
        {"rest after this episode", {0, 3, false, false, true}, -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NextEpisodeCountdown::nextIndex(row.end), row.next);
        NextEpisodeCountdown countdown;
        EXPECT_EQ(countdown.offer(row.end, QStringLiteral("下一个")), row.next >= 0);
        EXPECT_EQ(countdown.isActive(), row.next >= 0);
    }
}

// Counted down second by second it starts the next episode once; cancelled,
// or stopped by bedtime beginning meanwhile, it starts nothing.
TEST(NextEpisodeCountdown, RunsOutCancelledOrStoppedByTheRestScreen)
{
    enum class Then { Wait, Cancel, PlayNow, Bedtime };
    struct Row
    {
        const char *name;
        Then then;
        bool advances;
    };
    const Row rows[] = {
        {"runs out", Then::Wait, true},
        {"cancelled", Then::Cancel, false},
        {"started at once", Then::PlayNow, true},
        {"bedtime begins", Then::Bedtime, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        GuardForTest parental;
        NextEpisodeCountdown countdown;
        countdown.setTickMs(20);
        QSignalSpy advance(&countdown, &NextEpisodeCountdown::advance);
        std::vector<int> seconds;
        QObject::connect(&countdown, &NextEpisodeCountdown::secondsLeftChanged,
                         [&] { seconds.push_back(countdown.secondsLeft()); });
        ASSERT_TRUE(countdown.offer({1, 4, false, false, false}, QStringLiteral("勇敢的一步")));
        EXPECT_EQ(countdown.secondsLeft(), NextEpisodeCountdown::kSeconds);
        EXPECT_EQ(countdown.nextTitle(), QStringLiteral("勇敢的一步"));
        if (row.then == Then::Cancel)
            countdown.cancel();
        else if (row.then == Then::PlayNow)
            countdown.playNow();
        else if (row.then == Then::Bedtime)
            parental.bedtimeBegins();
        runEventsFor(300); // well past five ticks
        EXPECT_FALSE(countdown.isActive());
        ASSERT_EQ(advance.size(), row.advances ? 1 : 0);
        if (row.advances) {
            EXPECT_EQ(advance.at(0).at(0).toInt(), 2);
        }
        if (row.then == Then::Wait) {
            EXPECT_EQ(seconds, (std::vector<int>{5, 4, 3, 2, 1, 0}));
        }
    }
    ParentalGuard::install(new ParentalGuard);
}

// Progress is due at a pause, at the end (not as a pause), once at close
// and nothing after it, and every period while playing, never while paused.
TEST(WatchProgressCadence, RecordsAtPauseEndCloseAndPeriodically)
{
    enum class Step { Play, Pause, FileEnds, Ended, Close, Wait };
    struct Row
    {
        const char *name;
        std::vector<Step> steps;
        std::vector<Moment> moments;
    };
    const Row rows[] = {
        {"pause", {Step::Play, Step::Pause}, {Moment::Pause}},
        {"end is no pause", {Step::Play, Step::FileEnds, Step::Ended}, {Moment::End}},
        {"close once, nothing after", {Step::Play, Step::Close, Step::Close, Step::Pause, Step::Ended, Step::Wait},
         {Moment::Close}},
        {"periodic while playing", {Step::Play, Step::Wait}, {Moment::Periodic, Moment::Periodic}},
        {"no periodic while paused", {Step::Play, Step::Pause, Step::Wait}, {Moment::Pause}},
        {"a pause restarts the period", {Step::Play, Step::Pause, Step::Play, Step::Wait, Step::Close},
         {Moment::Pause, Moment::Periodic, Moment::Periodic, Moment::Close}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        WatchProgressCadence cadence;
        cadence.setPeriodMs(100);
        std::vector<Moment> moments;
        QObject::connect(&cadence, &WatchProgressCadence::recordDue, [&](Moment moment) { moments.push_back(moment); });
        for (Step step : row.steps) {
            switch (step) {
            case Step::Play: cadence.playbackChanged(true, true); break;
            case Step::Pause: cadence.playbackChanged(false, true); break;
            case Step::FileEnds: cadence.playbackChanged(false, false); break;
            case Step::Ended: cadence.ended(); break;
            case Step::Close: cadence.closed(); break;
            case Step::Wait: runEventsFor(250); break; // two and a half periods
            }
        }
        EXPECT_EQ(moments, row.moments);
    }
}

// The newest history entry of the programme gives the episode and the
// position; unreadable answers and entries give no resume point.
TEST(WatchResume, ResumePointFromTheHistory)
{
    const auto entry = [](const char *bundle, const char *video, Json playTime) {
        return Json{{"videoId", video}, {"bundleId", bundle}, {"alyId", std::string("aly-") + video},
                    {"title", "t"}, {"playTime", playTime}};
    };
    struct Row
    {
        const char *name;
        Json body;
        std::optional<qint64> seconds;
        const char *videoId;
    };
    const Row rows[] = {
        {"newest of the programme", Json{{"videos", {entry("p-x", "x2", 1), entry("p", "e3", 125), entry("p", "e1", 40)}}},
         125, "e3"},
        {"played time as decimal text", Json{{"videos", {entry("p", "e2", "125.9")}}}, 125, "e2"},
        {"newest was finished", Json{{"videos", {entry("p", "e2", 0), entry("p", "e1", 40)}}}, std::nullopt, ""},
        {"no entry of the programme", Json{{"videos", {entry("p-x", "x1", 30)}}}, std::nullopt, ""},
        {"entry without an episode id is skipped",
         Json{{"videos", {Json{{"bundleId", "p"}, {"alyId", "a"}, {"playTime", 9}}, entry("p", "e1", 40)}}}, 40, "e1"},
        {"played time of another type", Json{{"videos", {entry("p", "e1", true)}}}, std::nullopt, ""},
        {"videos not a list", Json{{"videos", "e1"}}, std::nullopt, ""},
        {"body not an object", Json::array(), std::nullopt, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto point = WatchResume::resumePointIn(row.body, QStringLiteral("p"));
        ASSERT_EQ(point.has_value(), row.seconds.has_value());
        if (!point)
            continue;
        EXPECT_EQ(point->seconds, *row.seconds);
        EXPECT_EQ(point->videoId, QString::fromLatin1(row.videoId));
        EXPECT_EQ(point->alyId, QStringLiteral("aly-") + QString::fromLatin1(row.videoId));
    }
}

// The touch shell's end of an episode: with "播完这集就休息" on, the recorder
// asks for the end card instead of the next episode, once.
TEST(WatchProgressRecorder, RestAfterEpisodeEndsWithTheCardOnce)
{
    GuardForTest guard;
    VideoDetailVM vm;
    vm.updateRepository(false);
    WatchProgressRecorder recorder;
    recorder.setViewModel(&vm);
    recorder.setAlyId(QStringLiteral("aly-p-panda-e01"));
    QSignalSpy rested(&recorder, &WatchProgressRecorder::restedAfterEpisode);
    RestAfterEpisode &restAfter = guard.guard->restAfterEpisode();

    restAfter.setForEpisode(true);
    recorder.playComplete();
    EXPECT_EQ(rested.count(), 1);
    EXPECT_FALSE(restAfter.isOn());
    recorder.playComplete(); // the next end moves on as before
    EXPECT_EQ(rested.count(), 1);
}
