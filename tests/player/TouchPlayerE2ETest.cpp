#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "media/MpvPlayer.h"
#include "player/FormFactor.h"
#include "player/TarvoController.h"

#include "support/VisualTree.h"

#include <gtest/gtest.h>

namespace {

bool shown(QQuickItem *item)
{
    return item && item->isVisible() && item->opacity() > 0.99;
}

} // namespace

// A new user on a touch device opens a VIP programme from the home page,
// watches its free preview in full screen until the banner and the open-VIP
// hint, leaves full screen and is offered the sign-in.
TEST(TouchPlayerEndToEnd, FreePreviewRunsIntoTheBannerAndTheOpenVipHint)
{
    FormFactor::instance()->setTouch(true); // what --touch does for the host
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(LocalServiceProcess::binary()));
    useService(service.baseUrl());
    ClientWindow ui;
    ASSERT_TRUE(ui.start());

    QQuickItem *card = nullptr;
    ASSERT_TRUE(waitFor([&] { return (card = visibleText(ui.window().contentItem(), "奇妙百科")) != nullptr; }, 15000));
    ui.click(card);

    // The touch shell, not the desktop player.
    QQuickItem *shell = ui.waitShown("playerWithControls", 15000);
    ASSERT_TRUE(shell);
    EXPECT_EQ(ui.window().contentItem()->findChild<QObject *>(QStringLiteral("controllerItem")), nullptr);
    auto *controller = shell->property("controller").value<TarvoController *>();
    ASSERT_TRUE(controller);
    MpvPlayer *player = controller->videoController();
    ASSERT_TRUE(waitFor([&] { return player->isPlaying(); }, 15000));
    ASSERT_TRUE(waitFor([&] { return shown(ui.find("bottomBar")); }, 3000));
    ui.shot("touch-shell");

    // Full screen: the route covers the window, the flag follows.
    ASSERT_TRUE(ui.click("fullScreenButton"));
    ASSERT_TRUE(waitFor([&] { return ui.find("tarvoFullScreenPage") != nullptr; }));
    EXPECT_TRUE(controller->isFullScreen());

    // Past 3 s the banner; at the end of the 5 s preview the hint, paused there.
    QQuickItem *banner = nullptr;
    ASSERT_TRUE(waitFor([&] { return shown(banner = ui.find("previewBanner")); }, 10000));
    EXPECT_EQ(ui.text("previewBannerText"), QStringLiteral("试看5秒，观看完整视频请"));
    EXPECT_TRUE(shown(ui.find("previewBannerButton")));
    ui.shot("touch-banner-fullscreen");
    ASSERT_TRUE(waitFor([&] { return shown(ui.find("openVipHint")); }, 10000));
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(ui.text("openVipHintText"), QStringLiteral("试看已结束，继续观看请开通VIP会员"));
    EXPECT_TRUE(shown(ui.find("openVipHintSignIn")));
    ASSERT_TRUE(waitFor([&] { return !player->isPlaying(); }));
    EXPECT_TRUE(waitFor([&] { return std::abs(player->position() - 5000) < 300; }));
    ui.shot("touch-hint-fullscreen");

    // The back arrow lies above the hint and leaves full screen.
    ASSERT_TRUE(ui.click("tarvoBackArrow"));
    ASSERT_TRUE(waitFor([&] { return !controller->isFullScreen() && ui.find("tarvoFullScreenPage") == nullptr; }));
    ASSERT_TRUE(ui.waitShown("openVipHint"));
    ui.shot("touch-hint-inline");

    // Signed out, the hint's button asks for the sign-in.
    ASSERT_TRUE(ui.click("openVipHintButton"));
    EXPECT_TRUE(ui.waitShown("loginRegister", 10000));
    ui.shot("touch-signin");
}
