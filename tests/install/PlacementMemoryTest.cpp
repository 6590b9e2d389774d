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
        ASSERT_TRUE(waitFor([&] { return window.geometry() == QRect(120, 90, 900, 560); }));
        placement.save();
    }
    QWindow next;
    next.resize(640, 480);
    WindowPlacement placement(&next, file);
    placement.restore();
    EXPECT_EQ(next.geometry(), QRect(120, 90, 900, 560));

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
    runEventsFor(100);
    EXPECT_EQ(player.volume(), 100);
}
