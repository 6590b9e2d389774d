#include "media/MpvPlayer.h"
#include "media/MpvVideoItem.h"

#include "TestClip.h"

#include <QQuickWindow>

#include <memory>

// Needs an OpenGL window: runs under Xvfb.
TEST(MpvVideoItem, RenderContextReleasesQueuedOpenAndDraws)
{
    ASSERT_TRUE(TestClips::instance().ok());
    MpvPlayer::prepareProcess();
    auto player = std::make_unique<MpvPlayer>(MpvPlayer::Options{QStringLiteral("libmpv"), QStringLiteral("null")});
    player->open(TestClips::instance().clip(QStringLiteral("low")));
    EXPECT_TRUE(player->isWaitingForRenderer());

    QQuickWindow window;
    window.resize(320, 180);
    auto *item = new MpvVideoItem(window.contentItem());
    item->setSize(QSizeF(320, 180));
    item->setPlayer(player.get());
    window.show();

    ASSERT_TRUE(waitFor([&] { return player->position() > 300; }, 10000));
    EXPECT_FALSE(player->isWaitingForRenderer());

    // The picture is the test pattern, not the cleared black frame.
    const QImage frame = window.grabWindow();
    ASSERT_FALSE(frame.isNull());
    EXPECT_GT(litPointsAcrossTheMiddle(frame), 3);

    // The player goes first; the item and its renderer follow safely.
    player.reset();
    runEventsFor(100);
    delete item;
    runEventsFor(50);
}
