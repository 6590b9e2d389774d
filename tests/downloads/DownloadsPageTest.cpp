/*
 * Drives the real downloads page in a window while the shared manager fetches two paced files from
 * the local service. Clicks go in through the page's buttons, and the results are read twice: from
 * the manager at once, and from the page after a wait, since its items follow through the event
 * loop. The steps build on one another, from running to paused, resumed, finished and deleted.
 */
#include "DownloadTestKit.h"
#include "MediaService.h"

#include "downloads/DownloadJob.h"
#include "support/VisualTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace downloadkit;

namespace {

// The page over the app's manager, in a window of its own.
struct DownloadsScreen
{
    // Members are destroyed in reverse order, so the page goes before the window that shows it and
    // the engine that runs it.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;

    DownloadsScreen()
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Downloads/DownloadsPage.qml")));
        page.reset(qobject_cast<QQuickItem *>(component.create()));
        EXPECT_TRUE(page) << component.errorString().toStdString();
        // A constructor cannot report failure to the test, so the page stays null and the caller
        // must check it before using the other methods.
        if (!page)
            return;
        // This sets only the visual parent; the unique_ptr still owns the page.
        page->setParentItem(window.contentItem());
        window.resize(1000, 700);
        page->setSize(QSizeF(1000, 700));
        window.show();
    }
    QQuickItem *named(const char *name) const
    {
        const auto found = itemsNamed(page.get(), QString::fromUtf8(name), true);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The delegate of model row `row`.
    QQuickItem *row(int row) const
    {
        // Stays null while the list has no delegate for that row, which lets callers poll until
        // one appears or disappears.
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(named("downloadsList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                  Q_ARG(int, row));
        return item;
    }
    // An absent row or label gives an empty string, so a wait on the text goes on instead of
    // crashing.
    QString status(int at) const
    {
        QQuickItem *item = row(at);
        const auto found = item ? itemsNamed(item, QStringLiteral("downloadStatus")) : QList<QQuickItem *>();
        return found.isEmpty() ? QString() : found.first()->property("text").toString();
    }
    // Returns -1 without a root, so a missing row is never taken for a row with no such item.
    static int visibleIn(QQuickItem *root, const char *name)
    {
        return root ? int(itemsNamed(root, QString::fromUtf8(name), true).size()) : -1;
    }
    static void click(QQuickItem *button)
    {
        ASSERT_TRUE(button);
        // Emits the signal directly, without a mouse event, so neither the button's position nor
        // what covers it matters.
        QMetaObject::invokeMethod(button, "clicked");
    }
    static void click(QQuickItem *root, const char *name)
    {
        const auto found = itemsNamed(root, QString::fromUtf8(name), true);
        click(found.isEmpty() ? nullptr : found.first());
    }
};

} // namespace

// The rows follow the manager and their buttons act on it: pause one,
// pause all, start all, delete a finished one; the space used is shown.
TEST(DownloadsPageTest, RowsShowProgressAndActOnTheManager)
{
    DownloadJob::setRetry({6, 200ms});
    // At 96 KiB a second the downloads stay unfinished long enough for their running and paused
    // rows to be seen.
    MediaService paced(96 * 1024);
    ASSERT_TRUE(paced.start());
    // Must come before the manager is fetched, so that it does not start with rows left by an
    // earlier run.
    QDir(DownloadIndex::defaultFolder()).removeRecursively();
    DownloadManager &manager = *DownloadManager::shareInstance();
    const qint64 first = add(manager, episode(paced.videoUrl("clip-a", "SD"), "page-1"));
    const qint64 second = add(manager, episode(paced.videoUrl("clip-a", "HD"), "page-2"));
    ASSERT_TRUE(first && second);

    DownloadsScreen screen;
    ASSERT_TRUE(screen.page);
    ASSERT_TRUE(waitFor([&] { return screen.row(0) && screen.row(1); }));
    EXPECT_FALSE(screen.named("downloadsEmpty"));
    EXPECT_TRUE(visibleText(screen.row(0), QStringLiteral("小熊的森林")));
    // Moving rows say so, with their speed and time left once a second of bytes came.
    ASSERT_TRUE(waitFor(
        [&] {
            // All three parts are needed: the label appears as soon as the row runs, but the speed
            // and time left come later.
            const QString status = screen.status(0);
            return status.startsWith(QStringLiteral("下载中")) && status.contains("/s") && status.contains("剩余");
        },
        10s))
        << screen.status(0).toStdString();
    shotWhenAsked(screen.window, "downloads-running");

    // Row 0 is the download added first, as the state check on its id confirms.
    DownloadsScreen::click(screen.row(0), "pauseButton");
    EXPECT_EQ(stateOf(manager, first), DownloadState::Paused);
    ASSERT_TRUE(waitFor([&] { return DownloadsScreen::visibleIn(screen.row(0), "resumeButton") == 1; }));

    DownloadsScreen::click(screen.named("pauseAllButton"));
    EXPECT_EQ(manager.runningCount(), 0);
    ASSERT_TRUE(waitFor([&] { return DownloadsScreen::visibleIn(screen.row(1), "resumeButton") == 1; }));

    DownloadsScreen::click(screen.named("startAllButton"));
    // Start all also resumes the download that was paused by its own button, hence two.
    EXPECT_EQ(manager.runningCount(), 2);
    ASSERT_TRUE(waitForState(manager, first, DownloadState::Done));
    ASSERT_TRUE(waitForState(manager, second, DownloadState::Done));
    // Counted over the whole page: one delete button for each finished row, and no progress bar
    // left.
    ASSERT_TRUE(waitFor([&] { return DownloadsScreen::visibleIn(screen.page.get(), "deleteButton") == 2; }));
    EXPECT_EQ(DownloadsScreen::visibleIn(screen.page.get(), "downloadProgress"), 0);
    EXPECT_EQ(screen.named("usedSpace")->property("text").toString(),
              QStringLiteral("已用空间 ") + manager.usedText());
    shotWhenAsked(screen.window, "downloads-done");

    DownloadsScreen::click(screen.row(1), "deleteButton");
    EXPECT_FALSE(manager.record(second));
    // Both the model's count and the list's delegate must go; either one alone could lag behind.
    ASSERT_TRUE(waitFor([&] { return manager.downloads()->count() == 1 && !screen.row(1); }));
    // Removed through the manager this time, so the page must notice a change that it did not make
    // itself.
    manager.remove(first);
    ASSERT_TRUE(waitFor([&] { return screen.named("downloadsEmpty") != nullptr; }));
}
