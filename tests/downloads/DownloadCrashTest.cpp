/*
 * Runs a download in a separate process, kills it with SIGKILL so that no cleanup code can run,
 * then opens a manager on the same folder in this process. The proof is twofold: the finished file
 * equals the source, and the service's request list shows a partial answer.
 */
#include "DownloadTestKit.h"
#include "MediaService.h"

#include "downloads/DownloadJob.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

using namespace downloadkit;

// A manager killed halfway through a file leaves its index and part; the
// next one on the same folder continues from the part and completes.
TEST(DownloadCrashTest, AKilledManagerIsContinuedByTheNextOne)
{
    DownloadJob::setRetry({6, 200ms});
    MediaService paced(128 * 1024);
    ASSERT_TRUE(paced.start());
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("downloads"));

    QProcess runner;
    runner.start(QStringLiteral(DOWNLOAD_RUNNER_BIN), {folder, paced.videoUrl("clip-a", "HD")});
    ASSERT_TRUE(runner.waitForStarted());
    const auto partSize = [&] {
        const QStringList parts = QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files);
        return parts.isEmpty() ? qint64(0) : sizeOf(folder + QLatin1Char('/') + parts.first());
    };
    ASSERT_TRUE(waitFor([&] { return partSize() > 160 * 1024; }, 30s));
    ::kill(pid_t(runner.processId()), SIGKILL);
    ASSERT_TRUE(runner.waitForFinished(5000));
    // Measured only after the process has ended, so the part can no longer grow.
    const qint64 left = partSize();
    const qint64 whole = sizeOf(MediaService::videoFile("clip-a", "HD"));
    // Guards the premise: had the runner finished first, there would be nothing to continue.
    ASSERT_LT(left, whole);

    DownloadManager manager(folder, nullptr);
    ASSERT_EQ(manager.records().size(), 1);
    const qint64 id = manager.records().first().id;
    // At least, not equal: the new manager may already have received more.
    EXPECT_GE(manager.record(id)->receivedBytes, left);
    ASSERT_TRUE(waitForState(manager, id, DownloadState::Done));
    EXPECT_EQ(contents(folder + QLatin1Char('/') + manager.record(id)->fileName),
              contents(MediaService::videoFile("clip-a", "HD")));
    const QStringList answers = paced.requests(paced.videoPath("clip-a", "HD"));
    // One request from the killed runner, one from this manager; 206 means the second got a range.
    ASSERT_EQ(answers.size(), 2);
    EXPECT_TRUE(answers[1].contains(" -> 206 ")) << answers[1].toStdString();
}
