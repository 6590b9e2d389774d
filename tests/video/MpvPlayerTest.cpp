/*
 * Drives a real MpvPlayer over short generated clips, in nearly every test with null outputs so
 * that neither a window nor a sound card is needed. Commands take effect asynchronously, so each
 * step acts on the player and then waits, with the event loop running, until the reported state
 * agrees. Where the point is that nothing happens, the test lets events run for a fixed time and
 * checks that the state held. Positions and durations are in milliseconds.
 */
#include "media/MpvPlayer.h"

#include "TestClip.h"

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The first option is mpv's video output and the second its audio output; with null for both,
// clips still advance and complete in time.
std::unique_ptr<MpvPlayer> headlessPlayer()
{
    return std::make_unique<MpvPlayer>(MpvPlayer::Options{QStringLiteral("null"), QStringLiteral("null")});
}

class MpvPlayerTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test plays a clip that was
    // never made.
    void SetUp() override { ASSERT_TRUE(TestClips::instance().ok()) << "ffmpeg could not make the clips"; }
    QString clip(const char *label) { return TestClips::instance().clip(QString::fromLatin1(label)); }
};

} // namespace

TEST_F(MpvPlayerTest, ReportsDurationPositionAndCompletion)
{
    auto player = headlessPlayer();
    ASSERT_TRUE(player->isValid());
    EXPECT_FALSE(player->isWaitingForRenderer());
    QSignalSpy completed(player.get(), &MpvPlayer::completedChanged);

    player->open(clip("low"));
    ASSERT_TRUE(waitFor([&] { return player->duration() > 0; }));
    EXPECT_NEAR(player->duration(), 6000, 100);
    ASSERT_TRUE(waitFor([&] { return player->position() > 100; }));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(player->isCompleted());

    // About 400 ms of the clip remain after this seek, so completion comes from playing out to the
    // end, without waiting for all six seconds.
    player->seek(5600);
    ASSERT_TRUE(waitFor([&] { return player->isCompleted(); }));
    EXPECT_FALSE(player->isPlaying());
    // The signal may come more than once, so only its last value is checked.
    ASSERT_GE(completed.count(), 1);
    EXPECT_TRUE(completed.last().at(0).toBool());

    // Opening again clears the completion, and the new file never reads the
    // old one's position: at its first frame it stands at its start.
    std::optional<double> atLoad;
    // The position is read inside the handler, because a later poll would see one that has already
    // moved on. The optional tells a load that never came from a position of 0.
    QObject::connect(player.get(), &MpvPlayer::fileLoaded, [&] { atLoad = player->position(); });
    player->open(clip("low"));
    ASSERT_TRUE(waitFor([&] { return !player->isCompleted() && player->isPlaying(); }));
    ASSERT_TRUE(atLoad);
    // The old file ended near 6000, so a position carried over would be far above this limit.
    EXPECT_LT(*atLoad, 1000);
}

TEST_F(MpvPlayerTest, PlaysToTheEndWithoutASoundDevice)
{
    // The ALSA device does not exist, yet the clip must keep its clock running, reach its end and
    // leave no error text.
    MpvPlayer player(MpvPlayer::Options{QStringLiteral("null"), QStringLiteral("alsa"),
                                        QStringLiteral("alsa/zurma-no-such-device")});
    ASSERT_TRUE(player.isValid());
    player.open(clip("low"));
    ASSERT_TRUE(waitFor([&] { return player.position() > 100; }));
    player.seek(5600);
    ASSERT_TRUE(waitFor([&] { return player.isCompleted(); }));
    EXPECT_TRUE(player.errorText().isEmpty()) << player.errorText().toStdString();
}

TEST_F(MpvPlayerTest, StreamSwitchStartsAtThePosition)
{
    auto player = headlessPlayer();
    player->open(clip("low"));
    ASSERT_TRUE(waitFor([&] { return player->position() > 200; }));

    std::vector<double> afterSwitch;
    bool loaded = false;
    QObject::connect(player.get(), &MpvPlayer::fileLoaded, [&] { loaded = true; });
    // Positions of the old clip can still arrive after the new open, so they are collected only
    // once the new file has loaded.
    QObject::connect(player.get(), &MpvPlayer::positionChanged, [&](double ms) {
        if (loaded)
            afterSwitch.push_back(ms);
    });
    // The second argument is the start position. The check below allows 100 ms less than 3500, as
    // a seek need not land exactly.
    player->open(clip("high"), 3500);
    ASSERT_TRUE(waitFor([&] { return afterSwitch.size() >= 3; }));
    // Never reads 0 first: the new stream starts where the old one was.
    for (double ms : afterSwitch)
        EXPECT_GE(ms, 3400) << "position after the switch";
    // Opening replaces the playing entry; had it been appended, the count would be 2.
    EXPECT_EQ(player->playlistCount(), 1);
}

TEST_F(MpvPlayerTest, RateVolumeAndPauseApply)
{
    auto player = headlessPlayer();
    player->open(clip("low"));
    ASSERT_TRUE(waitFor([&] { return player->isPlaying(); }));

    player->setRate(1.5);
    player->setVolume(30);
    ASSERT_TRUE(waitFor([&] { return player->rate() == 1.5 && player->volume() == 30; }));
    player->setVolume(250); // clamped
    ASSERT_TRUE(waitFor([&] { return player->volume() == 100; }));
    // No state change marks an ignored call, so events run for a moment before the rate is checked
    // to be still 1.5.
    player->setRate(0); // ignored
    runEventsFor(50);
    EXPECT_EQ(player->rate(), 1.5);

    player->pause();
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying(); }));
    const double held = player->position();
    runEventsFor(200);
    EXPECT_NEAR(player->position(), held, 1);
    player->playOrPause();
    // Moving past the held position shows that playback really goes on, not just that the flag
    // changed.
    ASSERT_TRUE(waitFor([&] { return player->isPlaying() && player->position() > held; }));
}

// A closed play gate keeps every way of starting paused; the gate is asked
// each time, and once it opens the same call plays.
TEST_F(MpvPlayerTest, ClosedPlayGateKeepsEveryStartPaused)
{
    auto player = headlessPlayer();
    // The third argument opens the clip paused, so nothing has started before the gate is in
    // place.
    player->open(clip("low"), 0, true);
    ASSERT_TRUE(waitFor([&] { return player->isInitialized() && player->duration() > 0; }));
    bool open = false;
    int asked = 0;
    player->setPlayGate([&] {
        ++asked;
        return open;
    });
    // This latches: a start that is paused again at once would be missed by reading isPlaying
    // afterwards. It is shared by all rows, so one start also fails the rows after it.
    bool started = false;
    QObject::connect(player.get(), &MpvPlayer::playingChanged, player.get(), [&] { started |= player->isPlaying(); });

    struct Start
    {
        const char *name;
        std::function<void()> call;
    };
    const Start starts[] = {
        {"play", [&] { player->play(); }},
        {"play or pause", [&] { player->playOrPause(); }},
        {"open", [&] { player->open(clip("high")); }},
        {"open a playlist", [&] { player->openPlaylist({clip("low"), clip("high")}); }},
    };
    for (const Start &start : starts) {
        SCOPED_TRACE(start.name);
        const int before = asked;
        start.call();
        // The event loop has not run since the call, so the gate must be asked within the call
        // itself, and exactly once.
        EXPECT_EQ(asked, before + 1);
        // This wait is meant to time out; 700 ms leave time for a newly opened file to load and
        // wrongly start.
        EXPECT_FALSE(waitFor([&] { return started; }, 700));
    }
    EXPECT_FALSE(player->isPlaying());

    // The gate captured this variable by reference, so changing it opens the gate without
    // installing another.
    open = true;
    player->play();
    EXPECT_TRUE(waitFor([&] { return player->isPlaying(); }));
}

TEST_F(MpvPlayerTest, PlaylistIndexRemovalAndNext)
{
    auto player = headlessPlayer();
    player->openPlaylist({clip("low"), clip("high"), clip("low")}, 1);
    ASSERT_TRUE(waitFor([&] { return player->playlistCount() == 3 && player->playlistIndex() == 1 && player->isPlaying(); }));

    player->next();
    ASSERT_TRUE(waitFor([&] { return player->playlistIndex() == 2; }));
    // Removing an entry before the playing one moves its index down, from 2 to 1, while the same
    // entry stays current.
    player->removeAt(0);
    ASSERT_TRUE(waitFor([&] { return player->playlistCount() == 2 && player->playlistIndex() == 1; }));

    // Index 3 lies outside a list of one, so the whole call is refused and the two old entries
    // remain.
    player->openPlaylist({clip("low")}, 3); // no such entry: nothing changes
    runEventsFor(50);
    EXPECT_EQ(player->playlistCount(), 2);
}

TEST_F(MpvPlayerTest, UnplayableUrlReportsAnError)
{
    auto player = headlessPlayer();
    QSignalSpy errors(player.get(), &MpvPlayer::errorOccurred);
    player->open(QStringLiteral("/nonexistent/clip.mkv"));
    ASSERT_TRUE(waitFor([&] { return errors.count() > 0; }));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->position(), 0);
}

TEST_F(MpvPlayerTest, OpensWaitForTheRenderContext)
{
    // The libmpv output needs a render context, and no video item supplies one here, so the open
    // stays queued and no file loads.
    MpvPlayer player(MpvPlayer::Options{QStringLiteral("libmpv"), QStringLiteral("null")});
    QSignalSpy loaded(&player, &MpvPlayer::fileLoaded);
    player.open(clip("low"));
    EXPECT_TRUE(player.isWaitingForRenderer());
    runEventsFor(300);
    EXPECT_EQ(loaded.count(), 0);
}

TEST_F(MpvPlayerTest, DestroyedWhilePlayingDeliversNothingLater)
{
    // The counter outlives the player, so a signal delivered after the inner scope would be
    // counted and fail the last check.
    int events = 0;
    {
        auto player = headlessPlayer();
        QObject::connect(player.get(), &MpvPlayer::positionChanged, [&] { ++events; });
        player->open(clip("low"));
        ASSERT_TRUE(waitFor([&] { return events > 0; }));
    }
    const int seen = events;
    runEventsFor(200);
    EXPECT_EQ(events, seen);
}
