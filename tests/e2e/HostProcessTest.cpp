#include "AppDelegate.h"
#include "AppLoader.h"
#include "Engine.h"
#include "MainVantrelWindow.h"
#include "VideoPlayController.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
QString windowTree()
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-root", "-tree"});
    xwininfo.waitForFinished(5000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}
// The installed program as a user starts it, with a home of its own.
void startHost(QProcess &host, const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path());
    host.setProcessEnvironment(env);
    host.start(ZURMA_HOST_BIN);
}

} // namespace

// The real program, started as a user would: its titled window appears and
// it keeps running until closed.
TEST(HostProcess, StartsAndShowsTheMainWindow)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X server (the test command runs Xvfb)";
    QTemporaryDir home;
    QProcess host;
    startHost(host, home);
    ASSERT_TRUE(host.waitForStarted());
    // The titled window, at least its minimum size and inside the 1280x800
    // screen of the test command ("WxH+X+Y" in the tree).
    static const QRegularExpression titled(QStringLiteral("\"祖尔玛TV\".*  (\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)"));
    QRect frame;
    for (int i = 0; i < 100 && frame.isEmpty(); ++i) {
        runEventsFor(100);
        const auto match = titled.match(windowTree());
        if (match.hasMatch())
            frame = QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                          match.captured(2).toInt());
    }
    EXPECT_GE(frame.width(), 960) << windowTree().toStdString();
    EXPECT_GE(frame.height(), 500);
    EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width()
                                                        << "x" << frame.height();
    EXPECT_EQ(host.state(), QProcess::Running);
    host.terminate();
    host.waitForFinished(5000);
}

// SIGTERM (logout, shutdown) ends the real program as closing its window
// does: exit code 0 and the window placement saved.
TEST(HostProcess, TerminationSavesLikeClosing)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X server (the test command runs Xvfb)";
    QTemporaryDir home;
    QProcess host;
    startHost(host, home);
    ASSERT_TRUE(host.waitForStarted());
    ASSERT_TRUE(waitFor([] { return windowTree().contains("祖尔玛TV"); }, 30000)) << windowTree().toStdString();
    runEventsFor(500); // the event loop runs

    host.terminate();
    ASSERT_TRUE(host.waitForFinished(15000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    QStringList saved;
    QDirIterator files(home.path() + "/config", {"settings.ini"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("geometry="))
            saved.append(file.fileName());
    }
    EXPECT_EQ(saved.size(), 1) << "no window placement saved";
}

// Without its application library the host says why and exits non-zero.
TEST(HostProcess, MissingAppLibraryIsAClearError)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("bin");
    QDir(dir.path()).mkpath("lib");
    const QString copy = dir.path() + "/bin/zurmatvdesktop_vantrel";
    ASSERT_TRUE(QFile::copy(ZURMA_HOST_BIN, copy));
    QProcess host;
    host.start(copy);
    ASSERT_TRUE(host.waitForFinished(20000));
    EXPECT_NE(host.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(host.readAllStandardError()).contains("cannot load the application library"));

    // A library without the entry point is refused too.
    QFile::copy(ZURMA_NO_ENTRY_LIB, dir.path() + "/lib/libApp.so");
    Engine engine(nullptr);
    AppLoader loader(dir.path() + "/lib/libApp.so");
    EXPECT_NE(loader.run(engine), 0);
    EXPECT_TRUE(loader.error().contains("no entry point"));
}

// App runs inside the host window, and closing that window quits.
TEST(HostWindow, RunsAppAndQuitsWhenClosed)
{
    QStandardPaths::setTestModeEnabled(true);
    AppDelegate::install(*qGuiApp);
    MainVantrelWindow window;
    EXPECT_EQ(window.title(), "祖尔玛TV");
    EXPECT_EQ(window.size(), QSize(1280, 800));
    Engine engine(&window);
    AppLoader loader(ZURMA_APP_LIB);
    ASSERT_EQ(loader.run(engine), 0) << loader.error().toStdString();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The root item is built once its types have loaded.
    QQuickItem *text = nullptr;
    ASSERT_TRUE(waitFor([&] { return (text = window.contentItem()->findChild<QQuickItem *>("homeLoadingText")); },
                        10000));
    // Loading, or (no service on the default address) the tab list's failure.
    const QString shown = text->property("text").toString();
    EXPECT_TRUE(shown == "正在加载数据......" || shown.startsWith("频道列表加载失败")) << shown.toStdString();

    // Closing the window must end the event loop by itself.
    bool timedOut = false;
    QTimer::singleShot(100, &window, [&window] { window.close(); });
    QTimer::singleShot(5000, qGuiApp, [&timedOut] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_FALSE(timedOut);
}

// Once the player window has been opened, shown or hidden again, closing the
// main window or a quit request (MPRIS "Quit") still ends the event loop.
TEST(HostWindow, QuitsWithThePlayerWindowOpened)
{
    QStandardPaths::setTestModeEnabled(true);
    AppDelegate::install(*qGuiApp);
    struct Row
    {
        const char *name;
        bool playerShown; // else opened, then closed (hidden)
        bool closeMainWindow; // else QCoreApplication::quit()
    };
    const Row rows[] = {
        {"player shown, main window closed", true, true},
        {"player shown, quit", true, false},
        {"player hidden, main window closed", false, true},
        {"player hidden, quit", false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MainVantrelWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        VideoPlayController *player = window.testWindow();
        player->configure({{"resId", "p-none"}});
        ASSERT_TRUE(player->window());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(player->window()));
        if (!row.playerShown) {
            player->window()->close();
            ASSERT_FALSE(player->window()->isVisible());
        }

        bool timedOut = false;
        QTimer::singleShot(100, &window, [&window, &row] {
            if (row.closeMainWindow)
                window.close();
            else
                QCoreApplication::quit();
        });
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1); // ends the loop without asking the windows
        });
        timeout.start(5000);
        QCoreApplication::exec();
        EXPECT_FALSE(timedOut);
        EXPECT_FALSE(player->window() && player->window()->isVisible());
    }
}
