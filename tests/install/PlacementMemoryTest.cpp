/*
 * Checks what outlives a window or a player: the window rectangle and the last audible volume,
 * both kept in an INI file inside a temporary folder. The first two tests put tables of numbers
 * through the rectangle functions; the others use real windows and players. Those imitate a new
 * run by building fresh objects on the same file, then damage the stored value and expect it to be
 * ignored.
 */
#include "WindowPlacement.h"
#include "media/MpvPlayer.h"
#include "media/VolumeMemory.h"
#include "support/WaitFor.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

TEST(WindowPlacement, FitsAStoredRectangleToTheScreen)
{
    const QRect screen(0, 0, 1280, 800);
    const QSize minimum(400, 300);
    struct Row
    {
        const char *name;
        QRect stored;
        QRect expected;
    };
    // A rectangle past the right edge is moved, not shrunk: at 800 wide on a 1280 screen, x 2000
    // comes back to 1280 - 800 = 480, while y 100 stays because 100 + 600 is within 800.
    const Row rows[] = {
        {"inside", QRect(100, 50, 900, 600), QRect(100, 50, 900, 600)},
        {"too large", QRect(0, 0, 3000, 2000), QRect(0, 0, 1280, 800)},
        {"too small", QRect(10, 10, 50, 40), QRect(10, 10, 400, 300)},
        {"off to the right", QRect(2000, 100, 800, 600), QRect(480, 100, 800, 600)},
        {"above and left", QRect(-500, -300, 800, 600), QRect(0, 0, 800, 600)},
        {"empty", QRect(), QRect()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WindowPlacement::fitted(row.stored, screen, minimum), row.expected);
    }
}

// The first start: the default size, made smaller to fit the screen's
// available area with its title bar, centred in it.
TEST(WindowPlacement, FirstStartFitsTheAvailableArea)
{
    const QSize wanted(1280, 800);
    const QSize minimum(960, 500);
    const QMargins frame(4, 40, 4, 4);
    struct Row
    {
        const char *name;
        QRect available;
        QRect expected;
    };
    // The frame takes 4 + 4 from the width and 40 + 4 from the height. On 1920x1080 that leaves
    // 1912x1036, so x is 4 + (1912 - 1280) / 2 = 320 and y is 40 + (1036 - 800) / 2 = 158. On
    // 800x450 it leaves 792x406, which wins over the larger minimum.
    const Row rows[] = {
        {"large screen", QRect(0, 0, 1920, 1080), QRect(320, 158, 1280, 800)},
        {"1280x800 with a panel", QRect(0, 32, 1280, 768), QRect(4, 72, 1272, 724)},
        {"1280x720 at scale 1.25", QRect(0, 27, 1024, 549), QRect(4, 67, 1016, 505)},
        {"smaller than the minimum", QRect(0, 0, 800, 450), QRect(4, 40, 792, 406)},
        {"no screen", QRect(), QRect()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WindowPlacement::firstPlacement(wanted, row.available, minimum, frame), row.expected);
    }
}

// Saved by one window, restored by the next one; a damaged file is ignored.
TEST(WindowPlacement, RestoresWhatWasSaved)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    {
        QWindow window;
        window.setMinimumSize(QSize(400, 300));
        window.resize(640, 480);
        WindowPlacement placement(&window, file);
        placement.restore(); // nothing stored yet
        placement.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.size(), QSize(640, 480));
        window.setGeometry(QRect(120, 90, 900, 560));
        // The window system may apply a geometry later; saving before it has arrived could store
        // the old rectangle.
        ASSERT_TRUE(waitFor([&] { return window.geometry() == QRect(120, 90, 900, 560); }));
        placement.save();
    }
    QWindow next;
    next.resize(640, 480);
    WindowPlacement placement(&next, file);
    placement.restore();
    EXPECT_EQ(next.geometry(), QRect(120, 90, 900, 560));

    // The temporary QSettings writes the file when it is destroyed at the end of the statement,
    // before the third window reads it.
    QSettings(file, QSettings::IniFormat).setValue("window/geometry", "not a rectangle");
    QWindow third;
    third.resize(640, 480);
    WindowPlacement(&third, file).restore();
    EXPECT_EQ(third.size(), QSize(640, 480));
}

// The last audible volume carries over to the next player and the next run;
// silence and damaged values do not.
TEST(VolumeMemory, NextPlayerStartsAtTheLastAudibleVolume)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    const MpvPlayer::Options quiet(QStringLiteral("null"), QStringLiteral("null"));
    VolumeMemory::enable(file);
    {
        MpvPlayer player(quiet);
        ASSERT_TRUE(player.isValid());
        EXPECT_EQ(player.volume(), 100);
        player.setVolume(40);
        WAIT_EQ(player.volume(), 40);
        player.setVolume(0); // muted
        // Waiting for 0 to arrive gives silence its chance to overwrite the 40 that the next
        // player must start with.
        WAIT_EQ(player.volume(), 0);
    }
    {
        MpvPlayer player(quiet);
        WAIT_EQ(player.volume(), 40);
    }
    VolumeMemory::disable(); // the next run
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("player/volume").toDouble(), 40);
    VolumeMemory::enable(file);
    {
        MpvPlayer player(quiet);
        WAIT_EQ(player.volume(), 40);
    }
    VolumeMemory::disable();
    QSettings(file, QSettings::IniFormat).setValue("player/volume", "loud");
    VolumeMemory::enable(file);
    EXPECT_FALSE(VolumeMemory::remembered().has_value());
    VolumeMemory::disable();
    // Off: players start at the engine's own volume.
    MpvPlayer player(quiet);
    // A late volume change may need the event loop to show itself, so the loop runs before the
    // value is compared.
    runEventsFor(100);
    EXPECT_EQ(player.volume(), 100);
}
