#include "AccessibleWalk.h"
#include "FakeScreenSaver.h"
#include "PrivateSessionBus.h"

#include "parental/FakeClock.h"
#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "PlayerWindowSession.h"
#include "QURODDesktopPlayerViewItem.h"
#include "QURODesktopNetWorking.h"
#include "QUROVantrelMethodChannel.h"
#include "ParentalGuard.h"
#include "VideoPlayController.h"
#include "media/MediaSession.h"
#include "media/MpvPlayer.h"
#include "player/FormFactor.h"
#include "player/MediaSessionHub.h"
#include "shell/Navigator.h"
#include "shell/OverlayCenter.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "video/NativeWindowLauncher.h"
#include "video/VideoDetailVM.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Before main(): every session-bus connection of this program goes here.
PrivateSessionBus g_bus;

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

LocalServiceProcess *service()
{
    return LocalServiceProcess::shared();
}

// The parental guard's clock: a test moves it a day on for a new night.
std::shared_ptr<FakeClock> guardClock()
{
    static const auto clock = std::make_shared<FakeClock>(at(1, 21, 0));
    return clock;
}

// The media player's bus, seen from another client.
class BusClient : public QObject
{
    Q_OBJECT

public:
    BusClient() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"))) {}

    QDBusMessage call(const QString &interface, const QString &method, const QVariantList &arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, kPath, interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = m_bus.asyncCall(message);
        waitFor([&] { return pending.isFinished(); });
        return pending.reply();
    }

    QVariant get(const QString &interface, const QString &name)
    {
        const QDBusMessage reply = call(kProperties, QStringLiteral("Get"), {interface, name});
        return reply.arguments().isEmpty() ? QVariant() : reply.arguments().first().value<QDBusVariant>().variant();
    }

    QVariantMap metadata() { return qdbus_cast<QVariantMap>(get(kPlayer, QStringLiteral("Metadata"))); }

    bool hasName(const QString &name) { return m_bus.interface()->isServiceRegistered(name); }

    void listen()
    {
        m_bus.connect(service, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                      SLOT(onChanged(QString, QVariantMap, QStringList)));
    }

    QString service = QString::fromLatin1(MediaSessionHub::kServiceName);
    QStringList changedNames;

private slots:
    void onChanged(const QString &, const QVariantMap &changed, const QStringList &) { changedNames << changed.keys(); }

private:
    QDBusConnection m_bus;
};

// Whether a player started playing while it was watched.
struct StartWatch
{
    explicit StartWatch(MpvPlayer *player)
    {
        QObject::connect(player, &MpvPlayer::playingChanged, &context, [this, player] { started |= player->isPlaying(); });
    }
    bool started = false;
    QObject context;
};

// The touch player's controls (MaterialControlsState) that drive `player`.
QObject *touchControls(QQuickItem *root, const MpvPlayer *player)
{
    for (QQuickItem *child : root->childItems()) {
        QObject *state = child->findChild<QObject *>(QStringLiteral("controlsState"), Qt::FindDirectChildrenOnly);
        QObject *controller = state ? state->property("controller").value<QObject *>() : nullptr;
        if (controller && controller->property("videoController").value<MpvPlayer *>() == player)
            return state;
        if (QObject *found = touchControls(child, player))
            return found;
    }
    return nullptr;
}

// The client on a programme's detail page, with its player playing.
class DesktopPlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service()) << "local service did not start";
        useService(service()->baseUrl());
        // One guard for the program, with its own settings folder.
        static QTemporaryDir config;
        static const bool installed = (ParentalGuard::install(new ParentalGuard({config.path(), guardClock(), 60 * 1000})), true);
        ASSERT_TRUE(installed);
        ASSERT_TRUE(ui.start());
    }

    void openProgramme(const QString &videoId)
    {
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QStringLiteral("kVantrel_Desktop_route_key"),
                                                                            {{QStringLiteral("videoId"), videoId}});
        ASSERT_TRUE(waitFor([&] { return (session = MediaSessionHub::instance()->active()) != nullptr; }, 15000));
        player = session->player();
        ASSERT_TRUE(player);
        ASSERT_TRUE(waitFor([&] { return player->isPlaying() && player->duration() > 0; }, 15000));
        vm = ui.window().contentItem()->findChild<VideoDetailVM *>(QStringLiteral("videoDetailVM"));
        if (!vm)
            vm = findVm(ui.window().contentItem());
        ASSERT_TRUE(vm);
    }

    static VideoDetailVM *findVm(QQuickItem *root)
    {
        for (QQuickItem *child : root->childItems()) {
            if (auto *found = child->findChild<VideoDetailVM *>(QString(), Qt::FindDirectChildrenOnly))
                return found;
            if (VideoDetailVM *found = findVm(child))
                return found;
        }
        return nullptr;
    }

    ClientWindow ui;
    MediaSession *session = nullptr;
    MpvPlayer *player = nullptr;
    VideoDetailVM *vm = nullptr;
};

// The host's player window, answering this window's channel while alive.
struct PlayerWindowAttached
{
    explicit PlayerWindowAttached(Engine &engine)
        : engine(engine)
    {
        QURODesktopNetWorking::instance()->setBaseUrl(Config::instance().apiBaseUrl);
        QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger(), &native);
    }
    ~PlayerWindowAttached() { QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger()); }
    PlayerWindowAttached(const PlayerWindowAttached &) = delete;
    PlayerWindowAttached &operator=(const PlayerWindowAttached &) = delete;

    Engine &engine;
    VideoPlayController native;
};

} // namespace

// Media keys and panels: the player is on the bus while a programme plays,
// tells what plays and follows PlayPause, SetPosition, Seek, Volume and
// Next; the screen stays awake while it plays.
TEST_F(DesktopPlayer, MprisDrivesThePlayerAndTheScreenStaysAwakeWhilePlaying)
{
    ASSERT_TRUE(g_bus.ok()) << "dbus-daemon did not start";
    FakeScreenSaver screenSaver;
    ASSERT_TRUE(screenSaver.serve());
    openProgramme(QStringLiteral("p-panda1-e01"));

    BusClient bus;
    bus.listen();
    ASSERT_TRUE(waitFor([&] { return bus.hasName(bus.service); }));
    EXPECT_EQ(bus.get(kRoot, QStringLiteral("Identity")).toString(), QStringLiteral("ZurmaTV"));
    EXPECT_EQ(bus.get(kRoot, QStringLiteral("DesktopEntry")).toString(), QStringLiteral("zurmatv"));
    EXPECT_EQ(bus.get(kPlayer, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
    EXPECT_TRUE(waitFor([&] { return screenSaver.held == 1; }));

    QVariantMap metadata = bus.metadata();
    const QString firstTitle = metadata.value(QStringLiteral("xesam:title")).toString();
    EXPECT_TRUE(firstTitle.startsWith(QStringLiteral("熊猫乐乐 第一季"))) << firstTitle.toStdString();
    EXPECT_EQ(metadata.value(QStringLiteral("mpris:length")).toLongLong(), qlonglong(player->duration() * 1000));
    EXPECT_FALSE(metadata.value(QStringLiteral("mpris:artUrl")).toString().isEmpty());
    const auto track = metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>();
    EXPECT_TRUE(track.path().startsWith(QStringLiteral("/org/zurma/tv/track/"))) << track.path().toStdString();

    // Pause: the status follows, is announced, and the screen may sleep.
    bus.call(kPlayer, QStringLiteral("PlayPause"));
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying(); }));
    EXPECT_EQ(bus.get(kPlayer, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
    EXPECT_TRUE(waitFor([&] { return bus.changedNames.contains(QStringLiteral("PlaybackStatus")); }));
    EXPECT_TRUE(waitFor([&] { return screenSaver.held == 0; }));

    // Positions in microseconds; a position for another track is ignored.
    bus.call(kPlayer, QStringLiteral("SetPosition"), {QVariant::fromValue(track), qlonglong(2'000'000)});
    ASSERT_TRUE(waitFor([&] { return std::abs(player->position() - 2000) < 150; }));
    bus.call(kPlayer, QStringLiteral("Seek"), {qlonglong(1'000'000)});
    ASSERT_TRUE(waitFor([&] { return std::abs(player->position() - 3000) < 150; }));
    EXPECT_NEAR(bus.get(kPlayer, QStringLiteral("Position")).toLongLong(), 3'000'000, 150'000);
    bus.call(kPlayer, QStringLiteral("SetPosition"),
             {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/zurma/tv/track/other"))), qlonglong(0)});
    runEventsFor(200);
    EXPECT_NEAR(player->position(), 3000, 150);

    bus.call(kProperties, QStringLiteral("Set"), {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(0.4))});
    ASSERT_TRUE(waitFor([&] { return std::abs(player->volume() - 40) < 0.5; }));

    bus.call(kPlayer, QStringLiteral("PlayPause"));
    ASSERT_TRUE(waitFor([&] { return player->isPlaying(); }));
    EXPECT_TRUE(waitFor([&] { return screenSaver.held == 1; }));

    // Next episode: the page moves on and the title follows.
    EXPECT_TRUE(bus.get(kPlayer, QStringLiteral("CanGoNext")).toBool());
    const QString firstEpisode = vm->alyIdText();
    bus.call(kPlayer, QStringLiteral("Next"));
    ASSERT_TRUE(waitFor([&] { return vm->alyIdText() != firstEpisode; }, 10000));
    EXPECT_TRUE(waitFor([&] { return bus.metadata().value(QStringLiteral("xesam:title")).toString() != firstTitle; }));

    // Leaving the page takes the player off the bus and lets the screen sleep.
    QUROMethodChannel::instance()->rootNavigator()->pop();
    EXPECT_TRUE(waitFor([&] { return !bus.hasName(bus.service); }, 10000));
    EXPECT_TRUE(waitFor([&] { return screenSaver.held == 0; }));
}

// "在新窗口播放": the host's player window takes the picture and the media
// keys. The page behind pauses, stays paused when the window closes and gets
// the keys back; whichever player starts playing pauses the other.
TEST_F(DesktopPlayer, OnePlayerAtATimeAndTheMediaKeysFollowIt)
{
    ASSERT_TRUE(g_bus.ok()) << "dbus-daemon did not start";
    PlayerWindowAttached attached(ui.engine());
    VideoPlayController &native = attached.native;
    openProgramme(QStringLiteral("p-panda-e01"));
    MediaSession *pageSession = session;
    BusClient bus;
    ASSERT_TRUE(waitFor([&] { return bus.hasName(bus.service); }));
    auto status = [&] { return bus.get(kPlayer, QStringLiteral("PlaybackStatus")).toString(); };

    // Opening the window pauses the page at once; the window plays.
    ASSERT_TRUE(ui.click("openInNewWindowButton"));
    ASSERT_TRUE(waitFor([&] { return native.window() && native.window()->isVisible(); }, 10000));
    EXPECT_TRUE(waitFor([&] { return !player->isPlaying(); }, 2000));
    MpvPlayer *windowPlayer = native.playerState()->player();
    ASSERT_TRUE(waitFor([&] { return windowPlayer->isPlaying() && windowPlayer->position() > 300; }, 15000));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(MediaSessionHub::instance()->active(), native.session()->session());

    // The keys act on the window: pause, play, next episode (a new file).
    bus.call(kPlayer, QStringLiteral("PlayPause"));
    ASSERT_TRUE(waitFor([&] { return !windowPlayer->isPlaying(); }));
    EXPECT_EQ(status(), QStringLiteral("Paused"));
    bus.call(kPlayer, QStringLiteral("PlayPause"));
    ASSERT_TRUE(waitFor([&] { return windowPlayer->isPlaying(); }));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(bus.get(kPlayer, QStringLiteral("CanGoNext")).toBool());
    const int episode = native.playViewItem()->currentEpisode();
    QSignalSpy loaded(windowPlayer, &MpvPlayer::fileLoaded);
    bus.call(kPlayer, QStringLiteral("Next"));
    ASSERT_TRUE(waitFor([&] { return native.playViewItem()->currentEpisode() == episode + 1; }, 10000));
    ASSERT_TRUE(waitFor([&] { return loaded.size() > 0 && windowPlayer->isPlaying(); }, 10000));
    EXPECT_TRUE(bus.metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path().endsWith(
        QStringLiteral("aly_p_panda_e0%1").arg(episode + 2)));
    ui.shot("player-window-in-front");

    // Closed: nothing resumes the page; the keys come back to it.
    native.window()->close();
    ASSERT_TRUE(waitFor([&] { return !windowPlayer->isPlaying(); }));
    runEventsFor(500);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(MediaSessionHub::instance()->active(), pageSession);
    EXPECT_EQ(status(), QStringLiteral("Paused"));
    bus.call(kPlayer, QStringLiteral("PlayPause"));
    ASSERT_TRUE(waitFor([&] { return player->isPlaying(); }));
    EXPECT_FALSE(windowPlayer->isPlaying());

    // Opened again, then the page's own play button: the page takes over.
    ASSERT_TRUE(ui.click("openInNewWindowButton"));
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying() && windowPlayer->isPlaying(); }, 15000));
    ASSERT_TRUE(ui.click("playPauseButton"));
    ASSERT_TRUE(waitFor([&] { return player->isPlaying() && !windowPlayer->isPlaying(); }, 5000));
    EXPECT_EQ(MediaSessionHub::instance()->active(), pageSession);
    bus.call(kPlayer, QStringLiteral("PlayPause"));
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying(); }));
    EXPECT_FALSE(windowPlayer->isPlaying());
    native.window()->close();
}

// On a touch device each episode plays in a player of its own, also when
// the episodes share one stream address: a chosen episode and the media
// keys' Next move the picture, not only the highlight.
TEST_F(DesktopPlayer, TouchEpisodesSharingAnAddressEachGetThePicture)
{
    ASSERT_TRUE(g_bus.ok()) << "dbus-daemon did not start";
    FormFactor::instance()->setTouch(true);
    struct BackToDesktop
    {
        ~BackToDesktop() { FormFactor::instance()->setTouch(false); }
    } backToDesktop;
    openProgramme(QStringLiteral("p-panda1-e01"));
    BusClient bus;
    ASSERT_TRUE(waitFor([&] { return bus.hasName(bus.service); }));
    const QString address = vm->playUrl();
    // The player of `gone` has gone and another one plays.
    auto replaced = [](const QPointer<MpvPlayer> &gone) {
        const MediaSession *s = MediaSessionHub::instance()->active();
        return gone.isNull() && s && s->player() && s->player()->isPlaying() && s->player()->position() > 0;
    };

    QQuickItem *episodes = ui.waitShown("episodeButtons");
    ASSERT_TRUE(episodes);
    QQuickItem *third = visibleText(episodes, QStringLiteral("3"));
    ASSERT_TRUE(third);
    QPointer<MpvPlayer> first = player;
    ui.click(third);
    ASSERT_TRUE(waitFor([&] { return vm->alyIdText() == QStringLiteral("aly-p-panda1-e03"); }, 10000));
    EXPECT_TRUE(waitFor([&] { return replaced(first); }, 10000));
    EXPECT_EQ(vm->playUrl(), address);

    QPointer<MpvPlayer> chosen = MediaSessionHub::instance()->active()->player();
    bus.call(kPlayer, QStringLiteral("Next"));
    ASSERT_TRUE(waitFor([&] { return vm->alyIdText() == QStringLiteral("aly-p-panda1-e04"); }, 10000));
    EXPECT_TRUE(waitFor([&] { return replaced(chosen); }, 10000));
    EXPECT_EQ(vm->playUrl(), address);
    EXPECT_TRUE(bus.metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path().endsWith(
        QStringLiteral("aly_p_panda1_e04")));
    ui.shot("touch-next-episode");
    QUROMethodChannel::instance()->rootNavigator()->pop();
}

// While parental controls hold playback, no way of starting it plays even a
// moment: Space, the media keys, the touch player's controls, the player
// window's own button and its opening. The window says why.
TEST_F(DesktopPlayer, NothingStartsPlaybackWhileParentalControlsHold)
{
    ASSERT_TRUE(g_bus.ok()) << "dbus-daemon did not start";
    const QString pin = QStringLiteral("246813");
    ParentalGuard &guard = ParentalGuard::instance();
    if (!guard.hasPin()) {
        ASSERT_EQ(guard.setPin({}, pin), ParentalGuard::PinResult::Accepted);
    }
    PlayerWindowAttached attached(ui.engine());
    VideoPlayController &native = attached.native;
    struct BackToDesktop
    {
        ~BackToDesktop() { FormFactor::instance()->setTouch(false); }
    } backToDesktop;

    // What holds playback: bedtime's rest screen (on a night of its own, as
    // the PIN lifts bedtime for one night), or the break prompt after 20
    // minutes of watching; each as when a programme plays into it.
    enum class Held { RestScreen, BreakPrompt };
    auto hold = [&](Held held) {
        const int something = 0;
        guardClock()->advance(24 * 60 * kMinute);
        if (held == Held::RestScreen)
            guard.setLimits(0, BedtimeWindow{true, QTime(20, 30), QTime(7, 0)}, 0);
        else
            guard.setLimits(0, {}, 20);
        guard.reportPlayback(&something, true, true);
        guardClock()->advance(20 * kMinute);
        guard.tick();
        guard.forget(&something);
        return held == Held::RestScreen ? guard.restScreenShown() : guard.breakPromptShown();
    };
    auto release = [&](Held held) {
        if (held == Held::RestScreen) {
            EXPECT_EQ(guard.unlockForToday(pin), ParentalGuard::PinResult::Accepted);
        } else {
            guard.dismissBreak();
        }
        guard.setLimits(0, {}, 0);
    };
    auto launchWindow = [&] { NativeWindowLauncher::create(nullptr, nullptr)->open(vm); };
    // The window plays, then is closed (its player pauses and stays).
    auto windowPlayerPaused = [&]() -> MpvPlayer * {
        launchWindow();
        if (!waitFor([&] { return native.playerState() && native.playerState()->player()->position() > 300; }, 15000))
            return nullptr;
        native.window()->close();
        MpvPlayer *p = native.playerState()->player();
        return waitFor([&] { return !p->isPlaying(); }) ? p : nullptr;
    };
    auto pagePlayerPaused = [&]() -> MpvPlayer * {
        player->pause();
        return waitFor([&] { return !player->isPlaying(); }) ? player : nullptr;
    };
    auto space = [&] {
        ui.window().requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&ui.window()));
        QTest::keyClick(&ui.window(), Qt::Key_Space);
    };
    auto clickInWindow = [&](const char *name) {
        QQuickItem *item = itemsNamed(native.window()->contentItem(), QString::fromLatin1(name)).value(0);
        ASSERT_TRUE(item) << name;
        QTest::mouseClick(native.window(), Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    };

    struct Source
    {
        const char *name;
        bool touch;
        Held held;
        std::function<MpvPlayer *()> pausedPlayer; // before the hold
        std::function<void()> play;                // while held
        bool loadsFile = false;                    // the player opens a file anew
    };
    const Source sources[] = {
        {"Space on the desktop player", false, Held::RestScreen, pagePlayerPaused, space},
        {"Space under the break prompt", false, Held::BreakPrompt, pagePlayerPaused, space},
        {"media keys' Play", false, Held::RestScreen, pagePlayerPaused,
         [&] { BusClient().call(kPlayer, QStringLiteral("Play")); }},
        {"media keys' PlayPause", false, Held::BreakPrompt, pagePlayerPaused,
         [&] { BusClient().call(kPlayer, QStringLiteral("PlayPause")); }},
        {"touch player's play button", true, Held::RestScreen, pagePlayerPaused,
         [&] {
             QObject *state = touchControls(ui.window().contentItem(), player);
             ASSERT_TRUE(state);
             QMetaObject::invokeMethod(state, "playPause");
         }},
        {"player window's play button", false, Held::RestScreen,
         [&]() -> MpvPlayer * {
             MpvPlayer *p = windowPlayerPaused();
             if (p) // shown again, still paused
                 native.window()->show();
             return p;
         },
         [&] { clickInWindow("playPauseButton"); }},
        {"player window opened", false, Held::RestScreen, windowPlayerPaused, launchWindow, true},
    };
    for (const Source &source : sources) {
        SCOPED_TRACE(source.name);
        FormFactor::instance()->setTouch(source.touch);
        openProgramme(QStringLiteral("p-panda-e01"));
        if (HasFatalFailure())
            return;
        MpvPlayer *target = source.pausedPlayer();
        ASSERT_TRUE(target);
        ASSERT_TRUE(hold(source.held));
        StartWatch watch(target);

        QSignalSpy loaded(target, &MpvPlayer::fileLoaded);
        source.play();
        // A start shows within a moment of the file being there.
        if (source.loadsFile) {
            EXPECT_TRUE(waitFor([&] { return loaded.size() > 0; }, 10000));
        }
        EXPECT_FALSE(waitFor([&] { return watch.started; }, 1500));
        EXPECT_FALSE(target->isPlaying());
        const double stoppedAt = target->position();
        runEventsFor(300);
        EXPECT_EQ(target->position(), stoppedAt);
        if (native.window() && native.window()->isVisible()) {
            QQuickItem *line = itemsNamed(native.window()->contentItem(), QStringLiteral("parentalHoldText")).value(0);
            ASSERT_TRUE(line);
            EXPECT_TRUE(line->isVisible());
            EXPECT_EQ(line->property("text").toString(), QStringLiteral("家长模式已暂停播放：到睡觉时间了"));
            ClientWindow::shotOf(*native.window(), "player-window-held");
        }

        release(source.held);
        if (native.window() && native.window()->isVisible()) {
            EXPECT_TRUE(itemsNamed(native.window()->contentItem(), QStringLiteral("parentalHold"), true).isEmpty());
            native.window()->close();
        }
        // The page goes, and its player with it, before the next one comes.
        const QPointer<MediaSession> left = session;
        QUROMethodChannel::instance()->rootNavigator()->pop();
        EXPECT_TRUE(waitFor([&] { return left.isNull() || MediaSessionHub::instance()->active() != left; }, 10000));
    }
}

// A free preview shorter than a minute is told in seconds.
TEST_F(DesktopPlayer, PreviewNoticeTellsAShortPreviewInSeconds)
{
    openProgramme(QStringLiteral("p-baike-e01"));
    ASSERT_TRUE(ui.waitShown("previewNoticeText"));
    EXPECT_EQ(ui.text("previewNoticeText"), QStringLiteral("试看5秒,观看完整视频"));
    ui.shot("preview-notice-seconds");
}

// Each shortcut on the desktop player, as a table of key and expected change.
TEST_F(DesktopPlayer, KeyboardShortcutsDriveThePlayer)
{
    openProgramme(QStringLiteral("p-panda1-e01"));
    ui.window().requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&ui.window()));
    auto press = [&](Qt::Key key) { QTest::keyClick(&ui.window(), key); };

    press(Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying(); }));

    struct Row
    {
        const char *name;
        Qt::Key key;
        std::function<bool()> changed;
    };
    const double start = player->position();
    const std::vector<Row> rows{
        {"right seeks 5 s on", Qt::Key_Right, [&] { return std::abs(player->position() - (start + 5000)) < 150; }},
        {"left seeks 5 s back", Qt::Key_Left, [&] { return std::abs(player->position() - start) < 150; }},
        {"down lowers the volume", Qt::Key_Down, [&] { return std::abs(player->volume() - 90) < 0.5; }},
        {"up raises it", Qt::Key_Up, [&] { return std::abs(player->volume() - 100) < 0.5; }},
        {"m mutes", Qt::Key_M, [&] { return player->volume() == 0; }},
        {"m again unmutes", Qt::Key_M, [&] { return std::abs(player->volume() - 100) < 0.5; }},
        {"f fills the window", Qt::Key_F, [&] { return vm->desktopInfo()->isFullScreen(); }},
        {"esc leaves it", Qt::Key_Escape, [&] { return !vm->desktopInfo()->isFullScreen(); }},
        {"space plays", Qt::Key_Space, [&] { return player->isPlaying(); }},
        {"n plays the next episode", Qt::Key_N, [&] { return vm->playingIndex() == 1; }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        press(row.key);
        EXPECT_TRUE(waitFor(row.changed, 10000));
    }

    // A window-wide dialog takes Esc; the player keeps its keys to itself
    // meanwhile (the next episode is playing, and Space leaves it so). The
    // clip is short: slowed down, a busy machine does not reach its end here.
    ASSERT_TRUE(waitFor([&] { return player->isPlaying(); }));
    player->setRate(0.25);
    OverlayCenter::instance()->showSignIn();
    ASSERT_TRUE(ui.waitShown("signInDialogLoader"));
    runEventsFor(300);
    const bool before = player->isPlaying();
    press(Qt::Key_Space);
    runEventsFor(200);
    EXPECT_TRUE(player->isPlaying()) << "before space: " << before << " rate " << player->rate();
    press(Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return !OverlayCenter::instance()->signInOpen(); }));
}

// Tab walks the controls with the focus frame over the focused one, and
// Enter presses it.
TEST_F(DesktopPlayer, TabMovesAFocusFrameAndEnterPresses)
{
    ui.window().requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&ui.window()));
    ASSERT_TRUE(ui.waitShown("homeTabList", 15000));
    // The tabs and the first page are in the focus chain once loaded.
    ASSERT_TRUE(waitFor([&] { return ui.find("sectionTitle") != nullptr; }, 15000));
    QQuickItem *frame = ui.window().contentItem()->findChild<QQuickItem *>(QStringLiteral("focusFrame"));
    ASSERT_TRUE(frame);
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(&ui.window(), Qt::Key_Tab);
        QQuickItem *focused = ui.window().activeFocusItem();
        ASSERT_TRUE(focused);
        const QObject *a = accessibleOf(focused);
        visited << (a ? a->property("name").toString() : QString());
        EXPECT_TRUE(waitFor([&] { return frame->isVisible(); }));
        const QRectF target = focused->mapRectToScene(focused->boundingRect());
        EXPECT_TRUE(waitFor([&] { return frame->mapRectToScene(frame->boundingRect()).contains(target.center()); }));
    }
    EXPECT_FALSE(visited.contains(QString())) << visited.join(u',').toStdString();
    EXPECT_EQ(QSet<QString>(visited.begin(), visited.end()).size(), visited.size()) << visited.join(u',').toStdString();
}

// No interactive item of the home window or the detail page lacks a name.
TEST_F(DesktopPlayer, EveryControlOfTheHomeWindowAndTheDetailPageHasANameAndRole)
{
    ASSERT_TRUE(ui.waitShown("homeTabList", 15000));
    ASSERT_TRUE(waitFor([&] { return ui.find("sectionTitle") != nullptr; }, 15000));
    runEventsFor(500);
    QStringList unnamed;
    collectUnnamed(ui.window().contentItem(), unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << "home: " << unnamed.join(QStringLiteral("\n  ")).toStdString();

    openProgramme(QStringLiteral("p-panda1-e01"));
    runEventsFor(800);
    unnamed.clear();
    collectUnnamed(ui.window().contentItem(), unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << "detail: " << unnamed.join(QStringLiteral("\n  ")).toStdString();
}

// The mall, art and personal-centre tabs and the search page: every
// control named, and Tab reaches a named control of each tab.
TEST_F(DesktopPlayer, EveryControlOfTheOtherScreensHasANameAndRole)
{
    ui.window().requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&ui.window()));
    ASSERT_TRUE(ui.waitShown("homeTab_5", 15000));
    for (const auto &screen : ui.otherHomeScreens()) {
        ASSERT_TRUE(ui.click(QStringLiteral("homeTab_%1").arg(screen.tab)));
        ASSERT_TRUE(ui.waitShown(QString::fromLatin1(screen.shown), 15000)) << screen.screen;
        runEventsFor(500);
        QStringList unnamed;
        collectUnnamed(ui.window().contentItem(), unnamed);
        EXPECT_TRUE(unnamed.isEmpty()) << screen.screen << ": " << unnamed.join(QStringLiteral("\n  ")).toStdString();

        // Tab gets into the page, onto a named control.
        QQuickItem *page = ui.find(QStringLiteral("homeTabPage_%1").arg(screen.tab));
        ASSERT_TRUE(page);
        QQuickItem *focused = nullptr;
        for (int i = 0; i < 80 && !(focused && page->isAncestorOf(focused)); ++i) {
            QTest::keyClick(&ui.window(), Qt::Key_Tab);
            focused = ui.window().activeFocusItem();
        }
        ASSERT_TRUE(focused && page->isAncestorOf(focused))
            << screen.screen << ", focus on " << (focused ? describe(focused).toStdString() : "nothing");
        EXPECT_TRUE(isNamed(focused)) << describe(focused).toStdString();
    }

    Navigator *root = rootNavigator(ui.window());
    ASSERT_TRUE(root);
    root->push(QStringLiteral("/search"), {});
    ASSERT_TRUE(ui.waitShown("likeCell", 15000));
    runEventsFor(300);
    QStringList unnamed;
    collectUnnamed(ui.window().contentItem(), unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << "search: " << unnamed.join(QStringLiteral("\n  ")).toStdString();
}

#include "DesktopE2ETest.moc"
