/*
 * Drives the separate player window end to end against a local service process. A click in the
 * client window travels through the shared method channel to the test's VideoPlayController, which
 * opens the window; PlayerWindow then finds items there by name and reads the player behind it.
 * The service must be running and its address set before the client window starts. The channel,
 * user info and parental guard are shared instances that outlive a test, so each test undoes what
 * it changed in them.
 */
#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "MethodCall.h"
#include "MethodResult.h"
#include "ParentalGuard.h"
#include "PlayerViewState.h"
#include "QURODDesktopPlayerViewItem.h"
#include "QURODesktopNetWorking.h"
#include "QUROUserInfoManager.h"
#include "QUROVantrelMethodChannel.h"
#include "VideoPlayController.h"
#include "media/MpvPlayer.h"
#include "shell/QUROVantrelMessageCenter.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The player window's items and clicks.
struct PlayerWindow
{
    // Held by reference: the controller must outlive this helper, so the tests declare it first.
    VideoPlayController &controller;

    QList<QQuickItem *> shown(const QString &name) const
    {
        // Before the window exists this gives an empty list, so find() returns null and the waits
        // can start polling early.
        return controller.window() ? itemsNamed(controller.window()->contentItem(), name, true) : QList<QQuickItem *>();
    }
    QQuickItem *find(const QString &name) const { return shown(name).value(0); }
    bool click(const QString &name)
    {
        // The item is looked up anew on each poll, for up to 5 s. True means it was found and
        // clicked, not that the click had its effect; callers wait for that themselves.
        QQuickItem *item = nullptr;
        if (!waitFor([&] { return (item = find(name)) != nullptr; }, 5000))
            return false;
        clickWhenSettled(*controller.window(), item);
        return true;
    }
    MpvPlayer *player() const { return controller.playerState()->player(); }
    void shot(const QString &name)
    {
        // Events run for 300 ms first so the picture can catch up with the last change. The window
        // must already be open here.
        runEventsFor(300);
        const QString dir = qEnvironmentVariableIsSet("ZURMA_SHOTS") ? qEnvironmentVariable("ZURMA_SHOTS") : QDir::tempPath();
        controller.window()->grabWindow().save(dir + QStringLiteral("/zurma-") + name + QStringLiteral(".png"));
    }
};

// Waits for the title as well as the button, because a detail page opened earlier may still be
// showing a button of the same name.
void openDetail(ClientWindow &ui, const QString &videoId, const QString &title)
{
    QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(QStringLiteral("kVantrel_Desktop_route_key"),
                                                                        {{QStringLiteral("videoId"), videoId}});
    ASSERT_TRUE(ui.waitShown("openInNewWindowButton", 15000));
    ASSERT_TRUE(waitFor([&] { return ui.text("videoTitle") == title; }, 10000)) << ui.text("videoTitle").toStdString();
}

} // namespace

// From the detail page's "在新窗口播放" the host's player window opens: the
// episode list with the playing one marked, the picture moving, comments
// sliding across, a clarity switch at the same position; a VIP episode
// stops after the (shortened) preview for a user without VIP.
TEST(NativeWindowEndToEnd, OpenPlaySwitchClarityAndPreview)
{
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(ZURMA_LOCALSERVICE_BIN));
    useService(service.baseUrl());
    QURODesktopNetWorking::instance()->setBaseUrl(service.baseUrl());
    // Declared before the client window and therefore destroyed after it, as the channel is given
    // a pointer to this controller.
    VideoPlayController controller(2); // two seconds of preview
    PlayerWindow window{controller};

    ClientWindow ui;
    ASSERT_TRUE(ui.start([&](Engine &engine) { QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger(), &controller); }));

    openDetail(ui, QStringLiteral("p-panda-e02"), QStringLiteral("熊猫乐乐 第二季"));
    ui.shot("detail-new-window-button");
    ASSERT_TRUE(ui.click("openInNewWindowButton"));
    ASSERT_TRUE(waitFor([&] { return controller.window() && controller.window()->isVisible(); }, 10000));
    EXPECT_EQ(controller.datas().value("resId"), "p-panda-e02");

    // Header plus six episodes and the bonus clips; the second one marked.
    ASSERT_TRUE(waitFor([&] { return window.shown("episodeCell").size() >= 6; }, 10000));
    PlayDetailListModel *list = controller.playViewItem()->sideList();
    // Row 0 is the header and row 1 the first episode, so p-panda-e02 sits in row 2.
    EXPECT_EQ(list->currentRow(), 2);
    ASSERT_TRUE(waitFor([&] { return !window.shown("detailHeader").isEmpty(); }, 5000));

    // The picture moves.
    MpvPlayer *player = window.player();
    ASSERT_TRUE(waitFor([&] { return player->position() > 300; }, 15000));
    // A second reading 300 ms further on shows continued playback; passing the first mark alone
    // could be a single jump.
    const double first = player->position();
    ASSERT_TRUE(waitFor([&] { return player->position() > first + 300; }, 5000));
    ASSERT_TRUE(waitFor([&] { return window.find("loadingCover") == nullptr; }, 3000));

    // A comment slides from right to left.
    QQuickItem *comment = nullptr;
    ASSERT_TRUE(waitFor([&] { return (comment = window.find("barrageLabel")) != nullptr; }, 5000));
    const double x0 = comment->x();
    runEventsFor(300);
    // Looked up again rather than reusing the old pointer, since the label may have gone while
    // events ran.
    comment = window.find("barrageLabel");
    ASSERT_TRUE(comment);
    EXPECT_LT(comment->x(), x0);
    window.shot("native-window-playing");

    // Clarity: another stream, at the same position.
    ASSERT_GE(controller.playerState()->clarityMenu()->rowCount(), 2);
    ASSERT_TRUE(window.click("clarityButton"));
    ASSERT_TRUE(waitFor([&] { return window.find("clarityMenu") != nullptr; }, 3000));
    window.shot("native-window-clarity-menu");
    // Both spies are set before the click so that no signal of the switch is missed. The recorded
    // positions also survive until they are checked, while the live position keeps moving.
    QSignalSpy loaded(player, &MpvPlayer::fileLoaded);
    QSignalSpy moved(player, &MpvPlayer::positionChanged);
    // The title from row 1 of the menu model serves twice: it forms the entry's item name and is
    // the text expected on the button afterwards.
    const QString target = controller.playerState()->clarityMenu()->item(1).title;
    const double before = player->position();
    ASSERT_TRUE(window.click("menuEntry_" + target));
    ASSERT_TRUE(waitFor([&] { return loaded.size() > 0; }, 5000));
    ASSERT_TRUE(waitFor([&] {
        for (const auto &args : moved)
            if (args.at(0).toDouble() > 0)
                return true;
        return false;
    }, 5000));
    // Takes the first position above zero and skips zeros, which say nothing about where playback
    // resumed. With before at 4200 and reports of 0, 4150 and 4400, after becomes 4150, within the
    // 500 ms allowed.
    double after = 0;
    for (const auto &args : moved)
        if (args.at(0).toDouble() > 0 && after == 0)
            after = args.at(0).toDouble();
    EXPECT_NEAR(after, before, 500);
    EXPECT_EQ(window.find("clarityButton")->property("text").toString(), target);

    // A VIP episode for a user without VIP stops after the preview.
    window.controller.window()->close();
    ui.window().requestActivate();
    openDetail(ui, QStringLiteral("p-dragon-e01"), QStringLiteral("小龙快跑"));
    // The same player object serves the next programme, so this spy, set before the click, catches
    // its load.
    QSignalSpy dragonLoaded(player, &MpvPlayer::fileLoaded);
    ASSERT_TRUE(ui.click("openInNewWindowButton"));
    ASSERT_TRUE(waitFor([&] { return controller.datas().value("resId") == "p-dragon-e01"; }, 10000));
    ASSERT_TRUE(waitFor([&] { return dragonLoaded.size() > 0; }, 10000));
    ASSERT_TRUE(waitFor([&] { return window.find("vipHint") != nullptr; }, 10000));
    // Checked after the new file has loaded, so that the position belongs to this episode and not
    // to the one before.
    ASSERT_TRUE(waitFor([&] { return player->position() > 1000; }, 15000));
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying() && !controller.isPlaying(); }, 5000));
    const double held = player->position();
    // The preview is 2000 ms, and the upper bound leaves up to 2 s for the stop to take effect:
    // 2150 passes, 4000 does not.
    EXPECT_GT(held, 2000);
    EXPECT_LT(held, 4000);
    runEventsFor(1500);
    EXPECT_FALSE(player->isPlaying());
    window.shot("native-window-preview-over");

    // The buy-VIP button: the sheet (the purchase page needs a signed-in user).
    QList<QUrl> opened;
    // Replaces the opener so that addresses are recorded in the list instead of reaching a
    // browser.
    controller.setUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    ASSERT_TRUE(window.click("openVipButton"));
    ASSERT_TRUE(waitFor([&] { return window.find("paySheet") != nullptr; }, 3000));
    // Signed out, the service issues no purchase ticket: no page opens.
    runEventsFor(1000);
    // An absence proves something only after a delay, hence the second of event processing before
    // this check.
    EXPECT_TRUE(opened.isEmpty());
    window.shot("native-window-pay-sheet");
    ASSERT_TRUE(window.click("payCancelButton"));
    ASSERT_TRUE(waitFor([&] { return window.find("paySheet") == nullptr; }, 3000));

    // A VIP user is never stopped.
    QUROVantrelMethodChannel::instance()->handle(
        {"openNewWindow", EncodableValue(EncodableMap{{EncodableValue("isVip"), EncodableValue(true)},
                                                      {EncodableValue("resId"), EncodableValue("p-dragon-e02")}})},
        std::make_unique<MethodResult>([](const EncodableBytes &) {}));
    // 3200 ms lies 1200 ms beyond the preview length, so playing on from there without the hint
    // shows that the limit is not applied.
    ASSERT_TRUE(waitFor([&] { return player->position() > 3200 && window.find("vipHint") == nullptr; }, 15000));
    EXPECT_TRUE(player->isPlaying());

    controller.window()->close();
    EXPECT_FALSE(player->isPlaying() && controller.isPlaying());
    // The user info is shared, so VIP is switched off again for whatever runs next.
    QUROUserInfoManager::instance()->setIsVip(false);
    // Attaches again without the controller, which is about to be destroyed while the channel
    // lives on.
    QUROVantrelMethodChannel::instance()->attach(ui.engine().hostMessenger());
}

// A parent chose "今晚播完这集就休息": the player window ends the episode
// with the rest card and stays on it instead of moving to the next one.
TEST(NativeWindowEndToEnd, RestTonightStopsAtTheEpisodeEnd)
{
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(ZURMA_LOCALSERVICE_BIN));
    useService(service.baseUrl());
    QURODesktopNetWorking::instance()->setBaseUrl(service.baseUrl());
    VideoPlayController controller;
    PlayerWindow window{controller};
    ClientWindow ui;
    ASSERT_TRUE(ui.start([&](Engine &engine) { QUROVantrelMethodChannel::instance()->attach(engine.hostMessenger(), &controller); }));
    RestAfterEpisode &restAfter = ParentalGuard::instance().restAfterEpisode();
    // Set before the player opens so that it is already in force when the episode ends.
    restAfter.setForTonight(true);

    openDetail(ui, QStringLiteral("p-panda-e02"), QStringLiteral("熊猫乐乐 第二季"));
    ASSERT_TRUE(ui.click("openInNewWindowButton"));
    ASSERT_TRUE(waitFor([&] { return controller.window() && controller.window()->isVisible(); }, 10000));
    PlayDetailListModel *list = controller.playViewItem()->sideList();
    ASSERT_TRUE(waitFor([&] { return window.player()->position() > 300; }, 15000));
    EXPECT_EQ(list->currentRow(), 2);

    // The episode plays out in real time with no seek, so the wait has to cover all that remains
    // of it.
    ASSERT_TRUE(waitFor([&] { return window.find("restAfterEpisodeCard") != nullptr; }, 20000));
    window.shot("native-window-rest-card");
    runEventsFor(2000);
    // After two more seconds an advance to the next episode would show as row 3.
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_FALSE(window.player()->isPlaying());
    EXPECT_TRUE(restAfter.isOn()); // tonight's, not one episode's

    ASSERT_TRUE(window.click("restCardClose"));
    ASSERT_TRUE(waitFor([&] { return window.find("restAfterEpisodeCard") == nullptr; }, 3000));
    // The guard is shared too; left on, the setting would carry over into later tests.
    restAfter.setForTonight(false);
    controller.window()->close();
    QUROVantrelMethodChannel::instance()->attach(ui.engine().hostMessenger());
}
