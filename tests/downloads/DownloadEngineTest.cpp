/*
 * Drives DownloadManager against a local MediaService and compares the records in memory, the
 * files in the folder and the index read back from disk. The fixture gives each test its own
 * temporary folder and session, while one service is shared by the suite. Tests that must act in
 * the middle of a transfer start a paced service of their own, so its request list holds only
 * their traffic. Tests that check the stored index destroy the manager first and then load the
 * index from the same folder.
 */
#include "DownloadTestKit.h"
#include "MediaService.h"
#include "core/ClientSettings.h"

#include "downloads/DownloadJob.h"
#include "downloads/DownloadReasons.h"
#include "network/FileCredentialStore.h"
#include "network/QUROUserInfoViewModel.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>

using namespace downloadkit;

namespace {

// Slow enough to act in the middle of a file of a few hundred kilobytes.
constexpr qint64 kPacedRate = 128 * 1024;

// Shared by the whole suite: made in SetUpTestSuite, deleted in TearDownTestSuite. Tests reach it
// through service(), which dereferences it unchecked.
MediaService *g_service = nullptr;
bool g_started = false;

} // namespace

class DownloadEngineTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Set through a static call, so it covers the jobs of each manager in this suite. The 300
        // ms outage in ADroppedConnectionResumesWhereItStopped depends on retries not running out
        // in that time.
        DownloadJob::setRetry({6, 200ms});
        g_service = new MediaService();
        g_started = g_service->start();
    }
    static void TearDownTestSuite()
    {
        delete g_service;
        g_service = nullptr;
    }
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a service
    // that is not listening.
    void SetUp() override { ASSERT_TRUE(g_started) << "the local service did not start"; }

    std::unique_ptr<DownloadManager> newManager()
    {
        // The manager gets a plain pointer to the session. Managers are locals of the test bodies,
        // so they are gone before the fixture's session is. A second call opens the same folder,
        // which is how the tests imitate a restart.
        return std::make_unique<DownloadManager>(folder(), session.get());
    }
    QString folder() const { return dir.filePath(QStringLiteral("downloads")); }
    QString fileOf(const DownloadManager &manager, qint64 id) const
    {
        // Needs an id that still has a record: after cancel() or remove() the lookup gives null,
        // so the tests fetch such paths beforehand.
        return folder() + QLatin1Char('/') + manager.record(id)->fileName;
    }
    static MediaService &service() { return *g_service; }

    // Declared before session, whose initializer asks it for a path. Members are destroyed in
    // reverse, so the directory also outlasts the session.
    QTemporaryDir dir;
    std::unique_ptr<QUROUserInfoViewModel> session = std::make_unique<QUROUserInfoViewModel>(
        std::make_shared<FileCredentialStore>(dir.filePath(QStringLiteral("credentials.json"))));
};

TEST_F(DownloadEngineTest, TwoEpisodesDownloadCompletely)
{
    auto manager = newManager();
    const qint64 a = add(*manager, episode(service().videoUrl("clip-a", "HD"), "ep-a"));
    const qint64 b = add(*manager, episode(service().videoUrl("clip-b", "SD"), "ep-b"));
    // An id of 0 counts as not queued; stopping here keeps the later lookups from working on a
    // missing record.
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(waitForState(*manager, a, DownloadState::Done));
    ASSERT_TRUE(waitForState(*manager, b, DownloadState::Done));

    const QList<std::pair<qint64, QString>> served{{a, MediaService::videoFile("clip-a", "HD")},
                                                   {b, MediaService::videoFile("clip-b", "SD")}};
    qint64 total = 0;
    for (const auto &[id, source] : served) {
        const QByteArray expected = contents(source);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(contents(fileOf(*manager, id)), expected);
        // A finished download has to leave only the final name, with no part beside it.
        EXPECT_FALSE(QFile::exists(fileOf(*manager, id) + ".part"));
        EXPECT_EQ(manager->record(id)->totalBytes, expected.size());
        total += expected.size();
    }
    // Both downloads are done, so the used space must be exactly the sum of the two source sizes.
    EXPECT_EQ(manager->usedBytes(), total);
    manager.reset();
    // The index says the same after a restart.
    for (const DownloadRecord &r : DownloadIndex(folder()).load()) {
        EXPECT_EQ(r.state, DownloadState::Done);
        EXPECT_EQ(r.receivedBytes, r.totalBytes);
        EXPECT_EQ(sizeOf(folder() + "/" + r.fileName), r.totalBytes);
        EXPECT_FALSE(r.etag.isEmpty());
    }
}

TEST_F(DownloadEngineTest, ServerRefusalsLeaveAClearFailure)
{
    struct Row
    {
        const char *what;
        QString path;
        // The fault names the same path as its row, so it hits that request alone. The first row
        // needs none, because the service has no such file and answers 404 itself.
        QByteArray fault;  // empty: none
        QString reason;
    };
    const Row rows[] = {
        {"no such file", service().videoPath("nosuch", "HD"), {}, downloadreasons::httpStatus(404)},
        {"server error", service().videoPath("clip-a", "FD"),
         R"({"path":"/media/video/clip-a_FD.mp4","status":500})", downloadreasons::httpStatus(500)},
    };
    auto manager = newManager();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        if (!row.fault.isEmpty()) {
            ASSERT_TRUE(service().setFault(row.fault));
        }
        const qint64 id = add(*manager, episode(service().baseUrl() + row.path, row.what));
        ASSERT_TRUE(waitForState(*manager, id, DownloadState::Failed));
        EXPECT_EQ(manager->record(id)->reason, row.reason);
        EXPECT_FALSE(QFile::exists(fileOf(*manager, id)));
        // Faults live in the suite's shared service, so one left behind would reach later rows and
        // tests.
        service().clearFaults();
    }
    manager.reset();
    const QList<DownloadRecord> stored = DownloadIndex(folder()).load();
    ASSERT_EQ(stored.size(), 2);
    for (const DownloadRecord &r : stored) {
        EXPECT_EQ(r.state, DownloadState::Failed);
        EXPECT_TRUE(r.reason.contains("HTTP"));
    }
}

TEST_F(DownloadEngineTest, AFileCutShortOnDiskIsDownloadedAgain)
{
    qint64 id = 0;
    QString file;
    {
        // The inner scope destroys the first manager before the file is cut, so the damage happens
        // between two runs and only the next manager's loading can notice it.
        auto manager = newManager();
        id = add(*manager, episode(service().videoUrl("clip-b", "LD"), "ep-cut"));
        ASSERT_TRUE(waitForState(*manager, id, DownloadState::Done));
        file = fileOf(*manager, id);
    }
    const QByteArray whole = contents(file);
    // The index still says Done with the full size; only the length on disk disagrees.
    ASSERT_TRUE(QFile::resize(file, whole.size() / 2));

    auto manager = newManager();
    // Checked right after construction, before any waiting: the new manager must have dropped Done
    // while loading.
    EXPECT_NE(stateOf(*manager, id), DownloadState::Done);
    ASSERT_TRUE(waitForState(*manager, id, DownloadState::Done));
    EXPECT_EQ(contents(file), whole);
}

TEST_F(DownloadEngineTest, AFullDiskStopsBeforeTheStartAndKeepsTheIndex)
{
    auto manager = newManager();
    const qint64 kept = add(*manager, episode(service().videoUrl("clip-a", "LD"), "ep-kept"));
    ASSERT_TRUE(waitForState(*manager, kept, DownloadState::Done));

    // Room for the margin, not for the file as well.
    manager->freeSpace().setReader([](const QString &) { return FreeSpaceProbe::kMargin + 1000; });
    const qint64 refused = add(*manager, episode(service().videoUrl("clip-b", "HD"), "ep-full"));
    // The refusal shows up as a Failed record rather than a rejected enqueue, so the episode keeps
    // its id and its reason.
    ASSERT_TRUE(waitForState(*manager, refused, DownloadState::Failed));
    EXPECT_EQ(manager->record(refused)->reason, downloadreasons::diskFull());
    EXPECT_LE(sizeOf(fileOf(*manager, refused) + ".part"), 0);
    EXPECT_FALSE(QFile::exists(fileOf(*manager, refused)));

    manager.reset();
    const QList<DownloadRecord> stored = DownloadIndex(folder()).load();
    ASSERT_EQ(stored.size(), 2);
    // The index keeps the order of adding: the finished episode first, the refused one second.
    EXPECT_EQ(stored[0].state, DownloadState::Done);
    EXPECT_EQ(stored[1].state, DownloadState::Failed);
    EXPECT_EQ(stored[1].reason, downloadreasons::diskFull());
}

TEST_F(DownloadEngineTest, AFullDiskMidFileStopsThatJobAndKeepsThePart)
{
    MediaService paced(kPacedRate);
    ASSERT_TRUE(paced.start());
    auto manager = newManager();
    const qint64 id = add(*manager, episode(paced.videoUrl("clip-a", "HD"), "ep-mid"));
    // Waits until more than 128 KiB have arrived, so the transfer is under way when the space runs
    // out.
    ASSERT_TRUE(waitFor([&] { return receivedOf(*manager, id) > 128 * 1024; }, 30s));
    // Swapped while the job runs, so a check made only at the start would miss it and the wait
    // below would fail.
    manager->freeSpace().setReader([](const QString &) { return qint64(0); });
    ASSERT_TRUE(waitForState(*manager, id, DownloadState::Failed, 10s));
    EXPECT_EQ(manager->record(id)->reason, downloadreasons::diskFull());
    const QString part = fileOf(*manager, id) + ".part";
    const qint64 kept = sizeOf(part);
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, sizeOf(MediaService::videoFile("clip-a", "HD")));
    // Record and part must agree on the length, because the continuation below builds on what was
    // kept.
    EXPECT_EQ(manager->record(id)->receivedBytes, kept);
    EXPECT_FALSE(QFile::exists(fileOf(*manager, id)));

    // With room again it continues from the part.
    manager->freeSpace().setReader({});
    manager->resume(id);
    ASSERT_TRUE(waitForState(*manager, id, DownloadState::Done));
    EXPECT_EQ(contents(fileOf(*manager, id)), contents(MediaService::videoFile("clip-a", "HD")));
    // Exactly one partial answer is expected, the one after resume(); the first request is not
    // counted by this filter.
    EXPECT_EQ(paced.requests(paced.videoPath("clip-a", "HD")).filter(" -> 206 ").size(), 1);
}

TEST_F(DownloadEngineTest, OnlyAVipMemberQueuesAVipEpisode)
{
    struct Row
    {
        const char *what;
        bool signedIn;
        bool member;
        bool vipEpisode;
        DownloadManager::Enqueued outcome;
    };
    const Row rows[] = {
        {"signed out, VIP episode", false, false, true, DownloadManager::Enqueued::NeedsVip},
        {"member without VIP, VIP episode", true, false, true, DownloadManager::Enqueued::NeedsVip},
        {"VIP member, VIP episode", true, true, true, DownloadManager::Enqueued::Added},
        {"member without VIP, free episode", true, false, false, DownloadManager::Enqueued::Added},
    };
    auto manager = newManager();
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // An empty token stands for signed out. The manager was built before these updates, so it
        // has to consult the session at each enqueue instead of remembering an earlier answer.
        session->applyHostUpdate(row.signedIn ? QStringLiteral("token-1") : QString(), {}, {}, std::nullopt,
                                 row.member);
        const int before = manager->downloads()->count();
        // The rows share one URL but get distinct ids, vip-0 to vip-3, so each is a separate
        // episode.
        const auto outcome = manager->enqueue({episode(service().videoUrl("clip-a", "FD"),
                                                       QStringLiteral("vip-%1").arg(n++), row.vipEpisode)});
        EXPECT_EQ(outcome, QList{row.outcome});
        // The comparison adds 1 for Added and 0 otherwise: with 0 downloads before the third row,
        // 1 is expected after it.
        EXPECT_EQ(manager->downloads()->count(), before + (row.outcome == DownloadManager::Enqueued::Added));
    }
    manager.reset();
    // Two of the four rows are Added, so two records are stored; refused episodes must leave no
    // trace in the index.
    EXPECT_EQ(DownloadIndex(folder()).load().size(), 2);
}

// Once the downloads take the room the settings allow, a new episode is
// refused with a reason; a higher limit lets it in again.
TEST_F(DownloadEngineTest, TheSettingsLimitRefusesNewDownloads)
{
    // The settings object is shared by the process, so the limit is lifted in a destructor, which
    // also runs when an ASSERT returns early. Being declared before the manager, it is destroyed
    // after it.
    struct NoLimitAfter
    {
        ~NoLimitAfter() { ClientSettings::instance().setDownloadLimitBytes(0); }
    } noLimitAfter;
    auto manager = newManager();
    const qint64 first = add(*manager, episode(service().videoUrl("clip-a", "FD"), "ep-limit-a"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitForState(*manager, first, DownloadState::Done));
    QStringList refusals;
    QObject::connect(manager.get(), &DownloadManager::refused, [&](const QString &text) { refusals << text; });

    // With the limit equal to the bytes already used, no room is left for even one more byte.
    ClientSettings::instance().setDownloadLimitBytes(manager->usedBytes());
    const DownloadEpisode second = episode(service().videoUrl("clip-b", "FD"), "ep-limit-b");
    EXPECT_EQ(manager->enqueue({second}), QList{DownloadManager::Enqueued::OverLimit});
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_EQ(manager->downloads()->count(), 1);

    // If the first file takes U bytes, the limit is now 100 U and 99 U are free, ample for the
    // second clip.
    ClientSettings::instance().setDownloadLimitBytes(manager->usedBytes() * 100);
    const qint64 id = add(*manager, second);
    ASSERT_TRUE(id);
    EXPECT_TRUE(waitForState(*manager, id, DownloadState::Done));
}

TEST_F(DownloadEngineTest, ADroppedConnectionResumesWhereItStopped)
{
    MediaService paced(kPacedRate);
    ASSERT_TRUE(paced.start());
    auto manager = newManager();
    const qint64 id = add(*manager, episode(paced.videoUrl("clip-a", "HD"), "ep-drop"));
    ASSERT_TRUE(waitFor([&] { return receivedOf(*manager, id) > 128 * 1024; }, 30s));
    paced.stop();
    // Read after the stop, as the low mark that the resumed download must not fall below.
    const qint64 before = receivedOf(*manager, id);
    runEventsFor(300ms);  // a retry or two meets a closed port
    // Still Running during the outage: a lost connection is retried and does not fail the job at
    // once.
    EXPECT_EQ(stateOf(*manager, id), DownloadState::Running);
    ASSERT_TRUE(paced.start());

    ASSERT_TRUE(waitForState(*manager, id, DownloadState::Done));
    EXPECT_EQ(contents(fileOf(*manager, id)), contents(MediaService::videoFile("clip-a", "HD")));
    const QStringList after = paced.requests(paced.videoPath("clip-a", "HD"));
    // The request made before the stop is not expected here, only the one after the restart, and
    // it must be a partial answer.
    ASSERT_EQ(after.size(), 1);
    EXPECT_TRUE(after.first().contains(" -> 206 ")) << after.first().toStdString();
    EXPECT_GE(receivedOf(*manager, id), before);
}

TEST_F(DownloadEngineTest, AWholeFileAnswerToARangeStartsCleanly)
{
    MediaService paced(kPacedRate);
    ASSERT_TRUE(paced.start());
    auto manager = newManager();
    const qint64 id = add(*manager, episode(paced.videoUrl("clip-a", "SD"), "ep-changed"));
    ASSERT_TRUE(waitFor([&] { return receivedOf(*manager, id) > 64 * 1024; }, 30s));
    manager->pause(id);
    EXPECT_TRUE(QFile::exists(fileOf(*manager, id) + ".part"));
    // The served file changes: its tag no longer matches the part's.
    const std::filesystem::path source = MediaService::videoFile("clip-a", "SD").toStdString();
    // Only the modification time moves, the bytes stay the same, so the content check below still
    // has a valid reference.
    std::filesystem::last_write_time(source, std::filesystem::last_write_time(source) + std::chrono::hours(1));

    manager->resume(id);
    ASSERT_TRUE(waitForState(*manager, id, DownloadState::Done));
    // Appending the whole answer to the kept part would make the file too long by the part's size,
    // which this comparison catches.
    EXPECT_EQ(contents(fileOf(*manager, id)), contents(MediaService::videoFile("clip-a", "SD")));
    const QStringList answers = paced.requests(paced.videoPath("clip-a", "SD"));
    // The first answer belongs to the start, the second to resume(); 200 there means the whole
    // file was sent again.
    ASSERT_EQ(answers.size(), 2);
    EXPECT_TRUE(answers[1].contains(" -> 200 ")) << answers[1].toStdString();
}

TEST_F(DownloadEngineTest, TwoAtATimeWithPauseResumeCancelAndDelete)
{
    MediaService paced(kPacedRate);
    ASSERT_TRUE(paced.start());
    auto manager = newManager();
    const qint64 first = add(*manager, episode(paced.videoUrl("clip-a", "LD"), "ep-1"));
    const qint64 second = add(*manager, episode(paced.videoUrl("clip-b", "LD"), "ep-2"));
    const qint64 third = add(*manager, episode(paced.videoUrl("clip-b", "FD"), "ep-3"));
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(manager->runningCount(), 2);
    // Two jobs fill the slots, so the third waits its turn in the order of adding.
    EXPECT_EQ(stateOf(*manager, third), DownloadState::Queued);

    manager->pause(first);
    EXPECT_EQ(stateOf(*manager, first), DownloadState::Paused);
    // Pausing frees a slot and the waiting job takes it within the same call; no events are run in
    // between.
    EXPECT_EQ(stateOf(*manager, third), DownloadState::Running);
    EXPECT_EQ(manager->runningCount(), 2);

    ASSERT_TRUE(waitFor([&] { return receivedOf(*manager, second) > 0; }, 30s));
    // Taken before cancel(), since afterwards there is no record left to name the file.
    const QString secondPart = fileOf(*manager, second) + ".part";
    manager->cancel(second);
    EXPECT_FALSE(manager->record(second));
    EXPECT_FALSE(QFile::exists(secondPart));

    manager->pauseAll();
    EXPECT_EQ(manager->runningCount(), 0);
    manager->startAll();
    // After the cancel only the first and the third remain, so both fit into the two slots.
    EXPECT_EQ(manager->runningCount(), 2);
    ASSERT_TRUE(waitForState(*manager, first, DownloadState::Done));
    ASSERT_TRUE(waitForState(*manager, third, DownloadState::Done));

    const qint64 used = manager->usedBytes();
    const QString firstFile = fileOf(*manager, first);
    manager->remove(first);
    EXPECT_FALSE(QFile::exists(firstFile));
    // Removing a finished download must give back exactly its file size, here that of the first
    // clip.
    EXPECT_EQ(manager->usedBytes(), used - contents(MediaService::videoFile("clip-a", "LD")).size());
    manager.reset();
    const QList<DownloadRecord> stored = DownloadIndex(folder()).load();
    ASSERT_EQ(stored.size(), 1);
    // The second was cancelled and the first removed, so the third is the only record left on
    // disk.
    EXPECT_EQ(stored.first().id, third);
}
