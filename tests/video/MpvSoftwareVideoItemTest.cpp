/*
 * Checks how the drawing backend is chosen, and that a clip still reaches the window when Qt Quick
 * draws in software. The backend is fixed for the process before the first window is created, as
 * Qt Quick requires; the video item then connects the player to the window, and the picture is
 * read back from it.
 */
#include "media/GraphicsChoice.h"
#include "media/MpvPlayer.h"
#include "media/MpvSoftwareVideoItem.h"

#include "TestClip.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>

// The setting is matched without regard to case or surrounding spaces, and wins over the GPU: "
// OpenGL " gives OpenGL even without one. An empty or unknown setting such as "vulkan" leaves the
// choice to the GPU.
TEST(GraphicsChoice, SettingFirstThenTheGpu)
{
    using graphics::Backend;
    const struct
    {
        const char *setting;
        bool gpu;
        Backend expected;
    } cases[] = {
        {"", true, Backend::OpenGL},          {"", false, Backend::Software},
        {"software", true, Backend::Software}, {" OpenGL ", false, Backend::OpenGL},
        {"vulkan", false, Backend::Software},  {"vulkan", true, Backend::OpenGL},
    };
    for (const auto &c : cases)
        EXPECT_EQ(graphics::choose(QString::fromLatin1(c.setting), c.gpu), c.expected) << c.setting << c.gpu;
}

// The whole program draws with the software backend, as on a machine
// without a GPU.
TEST(MpvSoftwareVideoItem, DrawsThePictureWithoutOpenGL)
{
    ASSERT_TRUE(TestClips::instance().ok());
    qputenv("ZURMA_GRAPHICS", "software");
    ASSERT_EQ(graphics::applyForProcess(), graphics::Backend::Software);
    auto player = std::make_unique<MpvPlayer>(MpvPlayer::Options{QStringLiteral("libmpv"), QStringLiteral("null")});
    player->open(TestClips::instance().clip(QStringLiteral("low")));

    QQuickWindow window;
    window.resize(320, 180);
    auto *item = new MpvSoftwareVideoItem(window.contentItem());
    item->setSize(QSizeF(320, 180));
    item->setPlayer(player.get());
    window.show();

    ASSERT_TRUE(waitFor([&] { return player->position() > 300; }, 10000));
    EXPECT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    EXPECT_FALSE(player->isWaitingForRenderer());
    const QImage frame = window.grabWindow();
    ASSERT_FALSE(frame.isNull());
    EXPECT_GT(litPointsAcrossTheMiddle(frame), 3);

    // The player goes first; the item lets go of its render context safely.
    player.reset();
    // Events run between the two deletions, so work queued by the player's end is handled while
    // the item still exists.
    runEventsFor(100);
    // Deleting the item also takes it out of the window's content item, so the window does not
    // delete it again.
    delete item;
    runEventsFor(50);
}
