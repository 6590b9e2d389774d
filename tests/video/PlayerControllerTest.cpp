/*
 * Plays clips through the player controller while a fake service answers the page and stream
 * requests. Replies are registered before a load, the view model turns them into an episode with
 * its address and limits, and start() hands view model, player and address to the controller. From
 * then on the player's position events drive the controller, which pauses at the preview limit,
 * reopens streams and tracks completion. The sign-in decides whether the limit applies and
 * outlasts a test, so tests that sign a user in sign out again at their end.
 */
#include "shell/WindowControl.h"
#include "video/CopyrightConfig.h"
#include "video/QUROVideoPlayControllerItem.h"

#include "TestClip.h"
#include "VideoService.h"

#include <QQuickWindow>

#include <memory>

namespace {

// A detail page's view model with a loaded programme or lesson, and a
// headless player under the controller.
class PlayerControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestClips::instance().ok());
        CopyrightConfig::setRegionId(1);
        service.ok("/common/copyright/video", nullptr);
        // The two clarities point to different clips, so switching between them has to open
        // another file.
        service.raw("/aly/getPlayAddressList", Json{{"body", {{"playInfo", {clarity("LD", clip("low").toStdString()),
                                                                             clarity("SD", clip("high").toStdString())}}}}});
        service.raw("/layout/api/v1/video/v1/play", Json{{"playUrl", clip("low").toStdString()}});
    }

    QString clip(const char *label) { return TestClips::instance().clip(QString::fromLatin1(label)); }

    // freeSeconds is the length of the free preview; with 0 the preview never stops playback,
    // which the rows paused by the user rely on.
    void loadProgramme(int freeSeconds)
    {
        service.ok("/common/queryResItemDetail/v2", Json{{"id", "v1"}, {"alyId", "a1"}, {"vipVideoFreeTime", freeSeconds},
                                                         {"videoType", "VIPVIDEO"}});
        vm.open({{"videoId", "v1"}});
        // The clarity list comes from a request of its own, so being able to play does not yet
        // mean that both entries are there.
        ASSERT_TRUE(waitFor([&] { return vm.canPlay() && vm.notifier()->clarityItems().size() == 2; }));
    }

    void loadUnpaidLesson()
    {
        service.ok("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", "KN1"}, {"itemId", "it1"}, {"needPay", 1}});
        service.ok("/mkt/queryVideoDetail/v1", Json{{"resItem", {{"id", "v1"}, {"alyId", "a1"}}}});
        vm.open({{"itemId", "KN1"}});
        // An unpaid lesson still gets a playable stream; it is the controller that must hold it.
        ASSERT_TRUE(waitFor([&] { return vm.canPlay() && vm.needToPay(); }));
    }

    // The address comes last, so that the player and the view model with its limits are in place
    // when the stream opens.
    void start()
    {
        controller.setViewModel(&vm);
        controller.setPlayer(player.get());
        controller.setUrl(vm.playUrl());
    }

    // Members are destroyed in reverse order: the controller goes first, while the player and view
    // model it was given still exist.
    VideoService service;
    VideoDetailVM vm;
    std::unique_ptr<MpvPlayer> player =
        std::make_unique<MpvPlayer>(MpvPlayer::Options{QStringLiteral("null"), QStringLiteral("null")});
    QUROVideoPlayControllerItem controller;
};

} // namespace

TEST_F(PlayerControllerTest, PreviewGatePausesANonVipUserAtTheFreeLength)
{
    signInAs(QString(), false);
    loadProgramme(1);
    // At double speed the one free second is over after about half a second.
    player->setRate(2);
    start();
    EXPECT_TRUE(controller.isShowVipBuyHintText());
    EXPECT_EQ(controller.freeWatchLength(), 0);
    EXPECT_FALSE(controller.isPlayStarted());

    ASSERT_TRUE(waitFor([&] { return controller.isPreviewOver(); }));
    EXPECT_TRUE(controller.isPlayStarted());
    // The controller marks the preview as over before the player has reported its pause, so the
    // two are awaited separately.
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying(); }));
    EXPECT_GE(controller.positionMs(), 1000);
    // The limit is noticed at a position event, so playback stops a little past 1000, but must not
    // run on for another second.
    EXPECT_LT(player->position(), 2000);

    // The guarded button does nothing; a click on the picture resumes only
    // until the next position event.
    controller.playOnPause();
    runEventsFor(150);
    EXPECT_FALSE(player->isPlaying());
    int positions = 0;
    QObject::connect(player.get(), &MpvPlayer::positionChanged, [&] { ++positions; });
    controller.surfaceClicked();
    // Playback must first be seen to move again. Without this wait the next one would pass at
    // once, on a player that had never resumed.
    ASSERT_TRUE(waitFor([&] { return positions > 0; }));
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying(); }));
    EXPECT_TRUE(controller.isPreviewOver());
}

TEST_F(PlayerControllerTest, VipUserIsNeverStopped)
{
    signInAs(QStringLiteral("tok"), true);
    loadProgramme(1);
    player->setRate(2);
    start();
    EXPECT_FALSE(controller.isShowVipBuyHintText());
    // 2500 lies well past the one free second, so a limit wrongly applied to this user would have
    // shown by now.
    ASSERT_TRUE(waitFor([&] { return player->position() > 2500; }));
    EXPECT_FALSE(controller.isPreviewOver());
    EXPECT_TRUE(player->isPlaying());
    signInAs(QString(), false);
}

TEST_F(PlayerControllerTest, UnpaidLessonPausesAtOnceAndIgnoresDragsAhead)
{
    // This user is signed in but not a VIP, and the lesson has not been paid for.
    signInAs(QStringLiteral("tok"), false);
    loadUnpaidLesson();
    start();
    EXPECT_TRUE(controller.isShowVipBuyHintText());
    ASSERT_TRUE(waitFor([&] { return controller.isPreviewOver() && !player->isPlaying(); }));
    const double held = controller.positionMs();
    // 3000 is ahead of the held position. The drag must not move even the shown position, hence
    // the exact comparison.
    controller.sliderChanged(3000);
    EXPECT_EQ(controller.positionMs(), held);
    signInAs(QString(), false);
}

TEST_F(PlayerControllerTest, ClaritySpeedAndMute)
{
    signInAs(QStringLiteral("tok"), true);
    loadProgramme(0);
    start();
    // Playing past 1200 first makes a restart from 0 stand out: with a switch at 1250, the new
    // stream must begin at 1150 or later.
    ASSERT_TRUE(waitFor([&] { return player->position() > 1200; }));
    // The label stays general until the user picks a clarity, then names the one picked.
    EXPECT_EQ(controller.clarityLabel(), QStringLiteral("清晰度"));

    controller.clickClarityPanelCalculate();
    ASSERT_TRUE(controller.showClarityPanel());
    ASSERT_EQ(controller.clarityItems()->size(), 2);
    EXPECT_TRUE(controller.clarityItems()->at(0).selected);
    const double before = controller.positionMs();
    bool switched = false;
    std::vector<double> after;
    QObject::connect(player.get(), &MpvPlayer::fileLoaded, [&] { switched = true; });
    // Only positions after the load count, as late ones from the old stream would satisfy the
    // check without a proper switch.
    QObject::connect(player.get(), &MpvPlayer::positionChanged, [&](double ms) {
        if (switched)
            after.push_back(ms);
    });
    controller.selectedPlayClarity(1);
    EXPECT_FALSE(controller.showClarityPanel());
    EXPECT_EQ(controller.clarityLabel(), QStringLiteral("高清"));
    ASSERT_TRUE(waitFor([&] { return after.size() >= 2; }));
    EXPECT_GE(after.front(), before - 100);
    // Choosing closed the panel, so it is opened again to see that the selection moved to the
    // second entry.
    controller.clickClarityPanelCalculate();
    EXPECT_TRUE(controller.clarityItems()->at(1).selected);
    EXPECT_FALSE(controller.clarityItems()->at(0).selected);

    controller.playRatePanelCalculate();
    controller.selectedPlaySpeedRate(1.5);
    EXPECT_FALSE(controller.showPlayRatePanel());
    EXPECT_EQ(controller.playRate(), 1.5);
    ASSERT_TRUE(waitFor([&] { return player->rate() == 1.5; }));

    controller.toggleMute();
    ASSERT_TRUE(waitFor([&] { return controller.isMuted(); }));
    controller.toggleMute();
    // Unmuting must also bring the volume back to 100, not just clear the muted state.
    ASSERT_TRUE(waitFor([&] { return !controller.isMuted() && player->volume() == 100; }));

    // Completion: the placeholder comes back, the page stays on the episode.
    controller.sliderChanged(5800);
    ASSERT_TRUE(waitFor([&] { return player->isCompleted(); }));
    ASSERT_TRUE(waitFor([&] { return !controller.isPlayStarted(); }));
    // A single detail request shows that the end of the clip neither loaded another episode nor
    // reloaded this one.
    EXPECT_EQ(service.count("/common/queryResItemDetail/v2"), 1u);
    signInAs(QString(), false);
}

// Another episode at the same address, even with the same media, opens its
// stream; the episode that plays, chosen again, does not restart.
TEST_F(PlayerControllerTest, AnotherEpisodeAtTheSameAddressOpens)
{
    signInAs(QStringLiteral("tok"), true);
    loadProgramme(0);
    int opened = 0;
    QObject::connect(player.get(), &MpvPlayer::fileLoaded, [&] { ++opened; });
    start();
    ASSERT_TRUE(waitFor([&] { return opened == 1; }));

    // The second episode has the same media id and the same clip as the first; only its own id
    // differs.
    service.ok("/common/queryResItemDetail/v2", Json{{"id", "v2"}, {"alyId", "a1"}, {"videoType", "COMMON"}});
    service.raw("/layout/api/v1/video/v2/play", Json{{"playUrl", clip("low").toStdString()}});
    vm.loadVideoInfo(QStringLiteral("v2"));
    ASSERT_TRUE(waitFor([&] { return vm.episodeId() == QStringLiteral("v2"); }));
    // The test does not set the address again, and the address is unchanged anyway, so the
    // controller must learn of the new episode from the view model.
    ASSERT_TRUE(waitFor([&] { return opened == 2; }));
    EXPECT_EQ(vm.playUrl(), clip("low"));

    const int serial = vm.playSerial();
    vm.loadVideoInfo(QStringLiteral("v2"));
    // The serial rises with each load, even of the same episode, so this waits until the reload is
    // through; only then does an unchanged count of opened files mean anything.
    ASSERT_TRUE(waitFor([&] { return vm.playSerial() > serial; }));
    runEventsFor(300);
    EXPECT_EQ(opened, 2);
    signInAs(QString(), false);
}

// A paused stream, or one the preview limit paused, is followed by a stream
// that plays; a switch past the free length stays held.
enum class Held { ByUser, ByPreview };
enum class Next { Clarity, Episode };
struct OpenRow
{
    // This becomes part of the test's name, so GoogleTest accepts only letters, digits and
    // underscores in it.
    const char *name;
    Held held;
    Next next;
    bool plays;
};

class StreamOpenTest : public PlayerControllerTest, public ::testing::WithParamInterface<OpenRow>
{
};

// Brings the first stream to a pause in one of two ways, then opens another by clarity or by
// episode, and watches whether that one plays.
TEST_P(StreamOpenTest, OpeningAStreamPlaysUnlessThePreviewForbidsIt)
{
    const OpenRow &row = GetParam();
    signInAs(QString(), false);
    service.raw("/layout/api/v1/video/v2/play", Json{{"playUrl", clip("high").toStdString()}});
    // One free second lets the limit pause the stream by itself; with 0 only the user's pause can.
    loadProgramme(row.held == Held::ByPreview ? 1 : 0);
    player->setRate(2);
    start();
    if (row.held == Held::ByUser) {
        ASSERT_TRUE(waitFor([&] { return player->position() > 300; }));
        controller.playOnPause();
    }
    // Before it starts, the player is not playing either, so the position must have left 0 for
    // this to be a real pause.
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying() && player->position() > 0; }));
    ASSERT_EQ(controller.isPreviewOver(), row.held == Held::ByPreview);

    bool loaded = false;
    bool played = false;
    // Connected after the pause, so both flags speak only of the stream opened next.
    QObject::connect(player.get(), &MpvPlayer::fileLoaded, [&] { loaded = true; });
    QObject::connect(player.get(), &MpvPlayer::playingChanged, [&] { played = played || player->isPlaying(); });
    if (row.next == Next::Clarity) {
        controller.clickClarityPanelCalculate();
        controller.selectedPlayClarity(1);
    } else {
        // This episode carries no free length and is of the common type, so the preview limit of
        // the first must not follow it.
        service.ok("/common/queryResItemDetail/v2", Json{{"id", "v2"}, {"alyId", "a2"}, {"videoType", "COMMON"}});
        vm.loadVideoInfo(QStringLiteral("v2"));
        ASSERT_TRUE(waitFor([&] { return vm.playUrl() == clip("high"); }));
        controller.setUrl(vm.playUrl());
    }
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    if (row.plays) {
        EXPECT_TRUE(waitFor([&] { return player->isPlaying(); }));
        EXPECT_FALSE(controller.isPreviewOver());
    } else {
        // The new clarity opens at the held position, already past the free second, so it must
        // stay paused; the played flag catches even a short start.
        ASSERT_TRUE(waitFor([&] { return controller.isPreviewOver() && controller.positionMs() >= 1000; }));
        EXPECT_FALSE(played);
        EXPECT_FALSE(player->isPlaying());
    }
}

// Only a new clarity of the same limited programme stays held. A pause by the user, or the limit
// of an episode that was left, does not carry over.
INSTANTIATE_TEST_SUITE_P(Rows, StreamOpenTest,
                         ::testing::Values(OpenRow{"PausedThenClarity", Held::ByUser, Next::Clarity, true},
                                           OpenRow{"PausedThenEpisode", Held::ByUser, Next::Episode, true},
                                           OpenRow{"PreviewOverThenFreeEpisode", Held::ByPreview, Next::Episode, true},
                                           OpenRow{"PreviewOverThenClarity", Held::ByPreview, Next::Clarity, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlayerControllerTest, MaximiseButtonDrivesTheFullScreenLayout)
{
    QQuickWindow window;
    window.resize(640, 360);
    window.show();
    WindowControl::instance()->initialize(&window);
    // A controller without a player is enough here, since the button acts through the view model
    // and the window.
    QUROVideoPlayControllerItem item;
    item.setViewModel(&vm);
    item.clickMaxedButton();
    // Full screen is awaited rather than read at once, because the window system may take time to
    // apply the change.
    ASSERT_TRUE(waitFor([&] { return vm.desktopInfo()->isFullScreen(); }));
    item.clickMaxedButton();
    ASSERT_TRUE(waitFor([&] { return !vm.desktopInfo()->isFullScreen(); }));
    // The window control is shared and outlives this test, so it must let go of the local window
    // before that is destroyed.
    WindowControl::instance()->initialize(nullptr);
}
