/*
 * Drives the player's QML controls in a window with simulated mouse, touch and keys, and checks
 * the effect both on a real MpvPlayer and on the items shown. The fixture holds the player,
 * controller and notifier that a test works with; show() creates the item under test around the
 * controller, and start() opens a source. The player carries out commands later, so its state is
 * awaited with waitFor and not read straight after a click. Controls start hidden and a first tap
 * may only bring them back, so tests wait for them to show before clicking.
 */
#include "media/MpvPlayer.h"
#include "player/MaterialControlsState.h"
#include "player/PlayerNotifier.h"
#include "player/ScreenServices.h"
#include "player/TarvoController.h"
#include "player/TarvoState.h"
#include "shell/Navigator.h"
#include "player/PlayerFeature.h"

#include "support/NotifyCounts.h"
#include "support/ScriptedHttpServer.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"
#include "video/TestClip.h"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QUrl kControls(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Player/MaterialControls.qml"));

// Records what the shell asks of the screen.
struct RecordingScreen : ScreenServices
{
    bool awake = false;
    QStringList bars{QStringLiteral("top"), QStringLiteral("bottom")};
    // Empty until the screen is asked for orientations, so a filled list shows that a request
    // came.
    QStringList orientations;
    void setKeepAwake(bool value) override { awake = value; }
    void setVisibleSystemBars(const QStringList &value) override { bars = value; }
    void setAllowedOrientations(const QStringList &value) override { orientations = value; }
};

// One player (no picture, no sound) and controller, and a window to show
// the item under test.
class PlayerScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestClips::instance().ok());
        player = std::make_unique<MpvPlayer>(MpvPlayer::Options{QStringLiteral("null"), QStringLiteral("null")});
        ASSERT_TRUE(player->isValid());
        controller = std::make_unique<TarvoController>();
        controller->setVideoController(player.get());
        notifier = std::make_unique<PlayerNotifier>();
        window.resize(640, 360);
    }

    void TearDown() override
    {
        // The item was given the controller and possibly the notifier, so it is destroyed while
        // they still exist.
        item.reset();
        // A test may install a screen that lives on its own stack, so the pointer is cleared here
        // before the next test.
        ScreenServices::setInstance(nullptr);
    }

    // Shows `url` with the controller and notifier as its required properties.
    QQuickItem *show(const QUrl &url, QVariantMap properties = {})
    {
        // Required properties must be present at creation; set afterwards they would come too late
        // and the component would fail to create.
        properties.insert(QStringLiteral("controller"), QVariant::fromValue(controller.get()));
        QQmlComponent component(&engine, url);
        item.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        // Stays null when the component has errors or when its root is not a QQuickItem.
        if (!item) {
            // ASSERT macros return without a value and cannot be used in a function that returns a
            // pointer, so the failure is recorded by hand.
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        window.show();
        return item.get();
    }

    QQuickItem *showControls()
    {
        return show(kControls, {{QStringLiteral("notifier"), QVariant::fromValue(notifier.get())}});
    }

    // Sets the source and completes the controller: it opens and plays.
    void start(const QString &source)
    {
        controller->setSource(source);
        // The engine makes this call only for objects it creates itself. The controller is built
        // in C++, so the test makes it, after the source is set.
        controller->componentComplete();
    }

    MaterialControlsState *logic() const { return item->findChild<MaterialControlsState *>(QStringLiteral("controlsState")); }
    QQuickItem *named(const QString &name) const
    {
        const auto items = itemsNamed(window.contentItem(), name);
        return items.isEmpty() ? nullptr : items.last();
    }
    void click(const QString &name)
    {
        QQuickItem *target = named(name);
        // A failed ASSERT leaves only click(); the calling test carries on with its next line.
        ASSERT_TRUE(target) << name.toStdString();
        // Mouse events take window coordinates, so the item's centre is mapped through the scene.
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
    }
    bool shown(const QString &name) const
    {
        QQuickItem *target = named(name);
        // isVisible() takes hidden parents into account, but opacity() is the item's own value: an
        // item under a fully faded parent still counts as shown.
        return target && target->isVisible() && target->opacity() > 0;
    }
    void waitForFrame()
    {
        int frames = 0;
        // The connection ends with this object when the function returns, so the lambda cannot run
        // later on a `frames` that is gone.
        QObject context;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &context, [&] { ++frames; });
        // Asks for a frame even if nothing has changed; an idle window might not swap one at all.
        window.update();
        // The result is not checked: after a second without a frame the test simply goes on.
        waitFor([&] { return frames > 0; }, 1000);
    }
    void waitControlsShown() { ASSERT_TRUE(waitFor([&] { return !notifier->hideStuff(); }, 2000)); }

    // Members are destroyed in reverse order: the item first, then the notifier, the controller,
    // the player it drives, and at last the window and the engine.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<MpvPlayer> player;
    std::unique_ptr<TarvoController> controller;
    std::unique_ptr<PlayerNotifier> notifier;
    std::unique_ptr<QQuickItem> item;
};

TEST_F(PlayerScreen, ControlsHideAfterTheDelayAndTheFirstTapOnlyBringsThemBack)
{
    // Short enough to keep the test quick, yet twice the 200 ms pauses used in the mouse loop
    // below.
    controller->setProperty("hideControlsDelay", 400);
    start(TestClips::instance().clip("low"));
    ASSERT_TRUE(showControls());
    EXPECT_TRUE(notifier->hideStuff()); // hidden at creation
    waitControlsShown();
    ASSERT_TRUE(waitFor([&] { return notifier->hideStuff(); }, 2000));

    // Hidden: a tap (a finger, so no hover first) on the mute button only shows the controls.
    ASSERT_TRUE(waitFor([&] { return player->volume() == 100; }));
    static QPointingDevice *finger = QTest::createTouchDevice();
    QQuickItem *mute = named("muteButton");
    const QPoint at = mute->mapToScene(QPointF(mute->width() / 2, mute->height() / 2)).toPoint();
    // Each temporary sends its event when it is destroyed at the end of the statement, so press
    // and release arrive as two separate events.
    QTest::touchEvent(&window, finger).press(0, at, &window);
    QTest::touchEvent(&window, finger).release(0, at, &window);
    EXPECT_FALSE(notifier->hideStuff());
    // A volume change reaches the player late, so an unwanted mute gets 100 ms to show up before
    // the check.
    runEventsFor(100);
    EXPECT_EQ(player->volume(), 100);

    // Moving the mouse keeps them up; once it rests they hide again.
    for (int i = 0; i < 4; ++i) {
        // Four pauses of 200 ms make 800 ms, twice the hide delay, so the controls can stay up
        // only if each move starts the delay again. The position differs each time so that every
        // event is a real move.
        runEventsFor(200);
        QTest::mouseMove(&window, QPoint(100 + i * 10, 100));
        EXPECT_FALSE(notifier->hideStuff()) << i;
    }
    EXPECT_TRUE(waitFor([&] { return notifier->hideStuff(); }, 2000));
}

TEST_F(PlayerScreen, SpeedSheetEntriesSetTheRateAndTheLabel)
{
    start(TestClips::instance().clip("low"));
    ASSERT_TRUE(showControls());
    ASSERT_TRUE(waitFor([&] { return player->isPlaying(); }));
    struct Row
    {
        int entry;
        double rate;
        const char *label;
    };
    // Entry 1 comes last because playback starts at the normal rate: choosing 1.0 first would
    // change nothing and prove nothing. For that entry the label goes back to "倍数" and not to
    // "1.0x".
    const Row rows[] = {{0, 0.75, "0.75x"}, {2, 1.5, "1.5x"}, {3, 2.0, "2.0x"}, {1, 1.0, "倍数"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        waitControlsShown();
        click("speedButton");
        QObject *sheet = item->findChild<QObject *>(QStringLiteral("speedSheet"));
        ASSERT_TRUE(waitFor([&] { return sheet->property("opened").toBool(); }));
        runEventsFor(50);
        QList<QQuickItem *> entries = itemsNamed(window.contentItem(), "speedRow", true);
        // Has to stop the test on failure, because row.entry indexes this list up to 3.
        ASSERT_EQ(entries.size(), 4);
        QStringList texts;
        for (QQuickItem *entry : entries)
            texts << itemsNamed(entry, "speedText").value(0)->property("text").toString();
        EXPECT_EQ(texts, QStringList({"0.75", "1.0", "1.5", "2.0"}));
        QQuickItem *entry = entries[row.entry];
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
        // Exact comparison works here because 0.75, 1.0, 1.5 and 2.0 all have exact binary values.
        EXPECT_TRUE(waitFor([&] { return player->rate() == row.rate; }));
        EXPECT_EQ(named("speedLabel")->property("text").toString(), QString::fromUtf8(row.label));
    }

    // Dismissed without a choice: the label reads "倍数" and the rate stays.
    player->setRate(1.5);
    // The last row left the label at "倍数". Reporting 1.5 as chosen moves it away from there;
    // otherwise the wait for that text after Escape could pass without the sheet doing anything.
    logic()->speedSheetClosed(1.5);
    ASSERT_TRUE(waitFor([&] { return player->rate() == 1.5; }));
    waitControlsShown();
    click("speedButton");
    // The sheet's rows must be up before Escape is sent, or the key would arrive with nothing to
    // dismiss.
    ASSERT_TRUE(waitFor([&] { return !itemsNamed(window.contentItem(), "speedRow", true).isEmpty(); }));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return named("speedLabel")->property("text").toString() == QStringLiteral("倍数"); }));
    EXPECT_EQ(player->rate(), 1.5);
}

TEST_F(PlayerScreen, MuteRestoresTheLastVolume)
{
    start(TestClips::instance().clip("low"));
    ASSERT_TRUE(showControls());
    ASSERT_TRUE(waitFor([&] { return player->isPlaying(); }));
    // 60 differs both from the starting 100 and from the 50 used when no volume is remembered, so
    // getting it back shows that it was stored.
    player->setVolume(60);
    ASSERT_TRUE(waitFor([&] { return player->volume() == 60; }));

    waitControlsShown();
    click("muteButton");
    // The second click unmutes only if the first has taken effect, so the test waits for 0 in
    // between.
    ASSERT_TRUE(waitFor([&] { return player->volume() == 0; }));
    EXPECT_EQ(named("muteIcon")->property("kind").toString(), "volumeOff");
    click("muteButton");
    ASSERT_TRUE(waitFor([&] { return player->volume() == 60; }));
    EXPECT_EQ(named("muteIcon")->property("kind").toString(), "volumeUp");
}

TEST_F(PlayerScreen, UnmutingAPlayerThatStartedMutedSetsHalfVolume)
{
    // Muted before the controls exist, so they have seen no other volume they could restore and
    // fall back to 50.
    player->setVolume(0);
    ASSERT_TRUE(waitFor([&] { return player->volume() == 0; }));
    start(TestClips::instance().clip("low"));
    ASSERT_TRUE(showControls());
    waitControlsShown();
    click("muteButton");
    EXPECT_TRUE(waitFor([&] { return player->volume() == 50; }));
}

TEST_F(PlayerScreen, HintsStopTheVideo)
{
    struct Row
    {
        const char *videoType;
        bool payRequired;
        const char *overlay;
        const char *text;
    };
    const Row rows[] = {
        {"VIPVIDEO", false, "openVipHint", "开通会员观看完整版"},
        {"PAYVIDEO", true, "payHint", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.videoType);
        // Run again for each row, on top of the run before the test, so that a row starts with a
        // new player, controller and notifier and no flags from the one before.
        SetUp();
        // No free preview time is set, so the VIP hint is due from the very start.
        controller->setVideoType(QString::fromLatin1(row.videoType));
        controller->setPayRequired(row.payRequired);
        start(TestClips::instance().clip("low"));
        ASSERT_TRUE(showControls());
        ASSERT_TRUE(waitFor([&] { return shown(row.overlay); }));
        // A player that has not opened yet is not playing either, so isInitialized() is needed to
        // show that it opened and was then stopped.
        EXPECT_TRUE(waitFor([&] { return player->isInitialized() && !player->isPlaying(); }));
        EXPECT_LT(player->position(), 1000);
        if (row.text) {
            EXPECT_EQ(named("openVipHintText")->property("text").toString(), QString::fromUtf8(row.text));
        }
        EXPECT_FALSE(shown("previewBanner"));
        // The next SetUp() replaces the controller and notifier this item was given, so the item
        // has to go first.
        item.reset();
    }
}

TEST_F(PlayerScreen, PlayerErrorShowsTheErrorDisplayAndRetryReopens)
{
    start(QStringLiteral("/nonexistent/zurma-clip.mkv"));
    ASSERT_TRUE(showControls());
    ASSERT_TRUE(waitFor([&] { return shown("errorDisplay"); }));
    EXPECT_FALSE(shown("controlsContent"));
    EXPECT_FALSE(shown("bufferingIndicator"));

    // The missing path would only fail again, so a clip that opens is set before the retry.
    controller->setSource(TestClips::instance().clip("low"));
    click("retryButton");
    EXPECT_TRUE(waitFor([&] { return player->isPlaying(); }));
    EXPECT_FALSE(shown("errorDisplay"));
}

TEST_F(PlayerScreen, AStreamThatNeverStartsKeepsTheSpinnerAndUsableControls)
{
    // The system completes the connection for a listening socket, so the player waits for a reply
    // instead of getting an error.
    QTcpServer silent; // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    start(QStringLiteral("http://127.0.0.1:%1/clip.mkv").arg(silent.serverPort()));
    ASSERT_TRUE(showControls());
    waitControlsShown();
    runEventsFor(500);
    EXPECT_TRUE(shown("bufferingIndicator"));
    EXPECT_FALSE(named("centerPlayButton")->isVisible());
    // The spinner must not block the controls: muting has to work while the stream is still
    // waiting.
    click("muteButton");
    EXPECT_TRUE(waitFor([&] { return player->volume() == 0; }));
    EXPECT_TRUE(shown("bufferingIndicator"));
    // `silent` is destroyed at the end of the test body, before TearDown runs. Without these
    // resets the player would still be connected to it then.
    controller.reset(); // before the server goes
    item.reset();
    player.reset();
}

TEST_F(PlayerScreen, CompletionIsCalledOncePerEnd)
{
    int completions = 0;
    QObject::connect(controller.get(), &TarvoController::playComplete, [&] { ++completions; });
    // At four times the speed the clip ends well inside the 10 s limit of the waits below.
    player->setRate(4);
    start(TestClips::instance().clip("low"));
    ASSERT_TRUE(showControls());
    ASSERT_TRUE(waitFor([&] { return completions == 1; }, 10000));
    EXPECT_EQ(named("centerPlayIcon")->property("kind").toString(), "replay");
    // Gives a second signal for the same end the time to arrive before the count is checked again.
    runEventsFor(300);
    EXPECT_EQ(completions, 1);

    // The count reaching 2 shows that replaying makes the next end count anew.
    logic()->playPause(); // from the end: plays again
    ASSERT_TRUE(waitFor([&] { return player->isPlaying(); }));
    EXPECT_TRUE(waitFor([&] { return completions == 2; }, 10000));
}

// The player moves on every frame; the controls notify what the progress bar
// shows at most ten times a second, and the values that stay put not at all.
// The buffered ranges (the player caches a stream, not a file) change row by
// row: the bar keeps its range items.
TEST_F(PlayerScreen, PlayingNotifiesTheProgressAtMostTenTimesASecond)
{
    QFile clip(TestClips::instance().clip("low"));
    ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
    ScriptedHttpServer server;
    server.setReply("/low.mkv", {200, clip.readAll().toStdString(), {}, false, {{"Content-Type", "video/x-matroska"}}});
    start(server.baseUrl() + QStringLiteral("/low.mkv"));
    ASSERT_TRUE(showControls());
    // Counting starts only once playback is under way, so that changes from opening the stream are
    // not taken for progress.
    ASSERT_TRUE(waitFor([&] { return player->isPlaying() && player->position() > 300; }));
    ASSERT_TRUE(waitFor([&] { return logic()->bufferedRatios()->count() > 0; }));
    // Turns null if the item is deleted, so the comparison further down also notices a range that
    // was removed and created again.
    QPointer<QQuickItem> range = named("bufferedRange");
    ASSERT_TRUE(range);
    QSignalSpy ticks(player.get(), &MpvPlayer::positionChanged);
    const NotifyCounts notified(logic());
    RecordListBase *ranges = logic()->bufferedRatios();
    QSignalSpy rangeRows(ranges, &QAbstractItemModel::dataChanged);
    QSignalSpy rangeResets(ranges, &QAbstractItemModel::modelReset);
    runEventsFor(1000);

    // The upper limits below mean something only if the player itself reported more often than
    // that. Eleven is ten a second plus one for an update at the edge of the interval.
    EXPECT_GT(ticks.count(), 11) << "too few player ticks to show the limit";
    for (const char *progress : {"position", "playedRatio"})
        EXPECT_LE(notified.count(progress), 11) << progress;
    // One update may change every row, so the limit is multiplied by the number of ranges.
    EXPECT_LE(rangeRows.count(), 11 * ranges->count());
    EXPECT_EQ(rangeResets.count(), 0);
    if (ranges->count() > 0) {
        EXPECT_EQ(named("bufferedRange"), range.data()) << "the first range keeps its item";
    }
    // A lower bound as well, because a bar that was never notified would pass the upper limits.
    EXPECT_GE(notified.count("position"), 5);
    // An interval of about a second may cross two changes of the shown second.
    EXPECT_LE(notified.count("positionText"), 2) << "the text changes once a second";
    for (const char *steady : {"duration", "durationText", "playing", "finished", "volume", "initialized", "errorText"})
        EXPECT_EQ(notified.count(steady), 0) << steady;
}

TEST_F(PlayerScreen, DraggingTheProgressBarPausesSeeksAndResumes)
{
    start(TestClips::instance().clip("low"));
    ASSERT_TRUE(showControls());
    ASSERT_TRUE(waitFor([&] { return player->isPlaying() && player->duration() > 0; }));
    waitControlsShown();
    QQuickItem *bar = named("progressBar");
    ASSERT_TRUE(bar);
    // Turns a fraction of the bar's width into a window point at half its height.
    const auto at = [&](double ratio) { return bar->mapToScene(QPointF(bar->width() * ratio, bar->height() / 2)).toPoint(); };
    // The press at 0.1 and the move to 0.3 make this a drag; a press and release in one place
    // would be a click.
    QTest::mousePress(&window, Qt::LeftButton, {}, at(0.1));
    QTest::mouseMove(&window, at(0.3));
    EXPECT_TRUE(logic()->dragging());
    EXPECT_TRUE(waitFor([&] { return !player->isPlaying(); }));
    QTest::mouseMove(&window, at(0.75));
    // The target is three quarters of the duration, with 300 ms allowed for where the seek lands.
    // Playback is paused meanwhile, so the position does not run away from it.
    EXPECT_TRUE(waitFor([&] { return std::abs(player->position() - 0.75 * player->duration()) < 300; }));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at(0.75));
    EXPECT_FALSE(logic()->dragging());
    EXPECT_TRUE(waitFor([&] { return player->isPlaying(); }));
}

TEST_F(PlayerScreen, FullScreenRouteFollowsTheControllerFlag)
{
    RecordingScreen screen;
    ScreenServices::setInstance(&screen);
    PlayerFeature::registerFeature();
    Navigator navigator;
    start(TestClips::instance().clip("low"));
    QQuickItem *tarvo = show(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Player/Tarvo.qml")),
                             {{QStringLiteral("navigator"), QVariant::fromValue(&navigator)}});
    ASSERT_TRUE(tarvo);
    // The shell sits on the first page of a navigator's stack, as on the detail page.
    QQmlComponent stackComponent(&engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Shell/NavigatorStack.qml")));
    // The shell already shown becomes the stack's first page, so opening full screen puts a second
    // page over it and leaving brings the depth back to 1.
    std::unique_ptr<QQuickItem> stack(qobject_cast<QQuickItem *>(stackComponent.createWithInitialProperties(
        {{"navigator", QVariant::fromValue(&navigator)}, {"initialItem", QVariant::fromValue<QObject *>(tarvo)}})));
    ASSERT_TRUE(stack) << stackComponent.errorString().toStdString();
    stack->setParentItem(window.contentItem());
    stack->setSize(window.size());
    // Escape goes to the item with active focus, which requires an active window.
    window.requestActivate();
    auto *state = tarvo->findChild<TarvoState *>(QStringLiteral("tarvoState"));
    // There is one player item, moved between hosts and not created twice. Its inline parent is
    // kept to check that it returns there.
    QQuickItem *body = named("playerWithControls");
    QQuickItem *inlineHost = body->parentItem();
    // The clip is wider than tall, which fits the landscape orientations expected below, so its
    // size has to be known before full screen opens.
    ASSERT_TRUE(waitFor([&] { return player->naturalSize() == QSize(160, 90); }));

    // The second round also shows that full screen can be entered again after it was left.
    for (const char *way : {"back arrow", "escape key"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(waitFor([&] { return !state->notifier()->hideStuff(); }, 2000));
        // The scene without the full-screen page is drawn before the next click.
        waitForFrame();
        click("fullScreenButton");
        EXPECT_TRUE(controller->isFullScreen());
        EXPECT_TRUE(state->isFullScreen());
        EXPECT_EQ(navigator.currentRoute(), "tarvo/fullScreen");
        ASSERT_TRUE(waitFor([&] { return named("fullScreenHost") && body->parentItem() == named("fullScreenHost"); }));
        EXPECT_TRUE(screen.awake);
        EXPECT_TRUE(screen.bars.isEmpty());
        EXPECT_EQ(screen.orientations, QStringList({"landscapeLeft", "landscapeRight"}));
        EXPECT_EQ(named("fullScreenIcon")->property("kind").toString(), "fullscreenExit");

        // The page's transition must be over before it gets a click or a key.
        ASSERT_TRUE(waitFor([&] { return !stack->property("busy").toBool(); }));
        if (QByteArray(way) == "back arrow") {
            // Waits until the arrow has faded in completely, so the click does not land while the
            // controls are still coming up.
            ASSERT_TRUE(waitFor([&] { return shown("tarvoBackArrow") && named("tarvoBackArrow")->opacity() == 1; }, 2000));
            click("tarvoBackArrow");
        } else {
            ASSERT_TRUE(waitFor([&] { return named("tarvoFullScreenPage")->hasActiveFocus(); }));
            QTest::keyClick(&window, Qt::Key_Escape);
        }
        ASSERT_TRUE(waitFor([&] { return !controller->isFullScreen(); }));
        EXPECT_FALSE(state->isFullScreen());
        EXPECT_EQ(navigator.depth(), 1);
        EXPECT_EQ(body->parentItem(), inlineHost);
        EXPECT_FALSE(screen.awake);
        EXPECT_EQ(screen.bars, QStringList({"top", "bottom"}));
        // All four orientations are allowed again, against the two in full screen.
        EXPECT_EQ(screen.orientations.size(), 4);
        // The page is removed some time after the flag changes. It has to be gone before the next
        // round, which looks up the full-screen host by name.
        EXPECT_TRUE(waitFor([&] { return named("tarvoFullScreenPage") == nullptr; }));
    }
    // The navigator and the screen are locals that end with the test body, before TearDown, so the
    // items using them are destroyed here.
    item.reset();
    stack.reset();
}

} // namespace
