/*
 * Covers playing kept episodes without the service, from the bare rule on rights to a page whose
 * player moves. The first test feeds hand-made records to the rule with a fixed time. The others
 * share a fixture that downloads real files through a manager of their own, then take something
 * away, such as the VIP right, half a file or the service, and check what the view model refuses,
 * plays or moves on to.
 */
#include "DownloadTestKit.h"
#include "MediaService.h"

#include "downloads/DownloadJob.h"
#include "downloads/OfflinePlayerViewModel.h"
#include "downloads/OfflineRight.h"
#include "network/FileCredentialStore.h"
#include "network/QUROUserInfoViewModel.h"
#include "ParentalGuard.h"
#include "PlaybackWatch.h"
#include "support/VisualTree.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

using namespace downloadkit;

namespace {

// No file or id is set, because the rule is given nothing but the record and the time.
DownloadRecord done(bool vip, const QDateTime &checked)
{
    DownloadRecord r;
    r.state = DownloadState::Done;
    r.vip = vip;
    r.rightCheckedAt = checked;
    return r;
}

} // namespace

// A VIP episode plays for 30 days from the last confirmation; a clock set
// back before it, a lapsed right and an unfinished file do not play.
TEST(OfflineRightTest, VipEpisodesPlayThirtyDaysFromTheirLastCheck)
{
    // One instant serves both the records and the check, so the day offsets are exact.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Row
    {
        const char *what;
        DownloadRecord record;
        bool plays;
    };
    DownloadRecord running = done(false, now);
    running.state = DownloadState::Running;
    // The date counts only for VIP records: a free one checked 400 days ago still plays, while a
    // VIP one passes at 29 days and fails at 31. A null date stands for a lapsed right, and one
    // two days ahead is refused too.
    const Row rows[] = {
        {"free episode, checked long ago", done(false, now.addDays(-400)), true},
        {"free episode still downloading", running, false},
        {"VIP checked today", done(true, now), true},
        {"VIP checked 29 days ago", done(true, now.addDays(-29)), true},
        {"VIP checked 31 days ago", done(true, now.addDays(-31)), false},
        {"VIP right lapsed", done(true, QDateTime()), false},
        {"VIP checked two days in the future", done(true, now.addDays(2)), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(offlineright::refusal(row.record, now).isEmpty(), row.plays);
    }
}

// Each test gets its own folder, service, session and manager, so changes to rights or files do
// not carry over to the next test.
class OfflinePlaybackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DownloadJob::setRetry({6, 200ms});
        ASSERT_TRUE(service.start());
        session->applyHostUpdate(QStringLiteral("token-1"), {}, {}, std::nullopt, true);
        // Made last: it needs the session, which it gets as a plain pointer and does not own.
        manager = std::make_unique<DownloadManager>(dir.filePath(QStringLiteral("downloads")), session.get());
    }
    // Returns only once the file is complete. The result is 0 both when the episode was not added
    // and when it did not finish in time, so callers need one check.
    qint64 downloaded(const QString &episodeId, int index, bool vip = false)
    {
        DownloadEpisode e = episode(service.videoUrl("clip-a", "SD"), episodeId, vip);
        e.episodeIndex = index;
        const qint64 id = add(*manager, e);
        return id && waitForState(*manager, id, DownloadState::Done) ? id : 0;
    }

    // The order matters: the session's initializer already uses the folder, and the manager,
    // declared last, is destroyed first, while the session it points to still exists.
    QTemporaryDir dir;
    MediaService service;
    std::unique_ptr<QUROUserInfoViewModel> session = std::make_unique<QUROUserInfoViewModel>(
        std::make_shared<FileCredentialStore>(dir.filePath(QStringLiteral("credentials.json"))));
    std::unique_ptr<DownloadManager> manager;
};

// The service confirms a VIP member: the episode plays; a member without
// VIP: it says why instead. A file cut short is never played and comes again.
TEST_F(OfflinePlaybackTest, RightsAndWholeFilesDecideWhatPlays)
{
    const qint64 vip = downloaded(QStringLiteral("vip-1"), 0, true);
    const qint64 free = downloaded(QStringLiteral("free-1"), 1);
    ASSERT_TRUE(vip && free);
    EXPECT_EQ(manager->playRefusal(vip), QString());

    // Withdrawing the right touches only the VIP episode; the free one must go on playing.
    // Confirming it again lifts the refusal without a new download.
    manager->confirmRights(false);
    EXPECT_EQ(manager->playRefusal(vip), QStringLiteral("会员已到期，续费会员后可继续观看"));
    EXPECT_EQ(manager->playRefusal(free), QString());
    manager->confirmRights(true);
    EXPECT_EQ(manager->playRefusal(vip), QString());

    const QString file = manager->filePathOf(*manager->record(free));
    // Taken before the cut, to compare with the file that is downloaded again.
    const qint64 whole = sizeOf(file);
    // The file shrinks without the manager being told, so the record still says Done until the
    // view model asks to play it.
    ASSERT_TRUE(QFile::resize(file, whole / 2));
    OfflinePlayerViewModel vm;
    vm.setManager(manager.get());
    vm.setDownloadId(free);
    EXPECT_EQ(vm.refusal(), QStringLiteral("文件不完整，正在重新下载"));
    EXPECT_TRUE(vm.source().isEmpty());
    ASSERT_TRUE(waitForState(*manager, free, DownloadState::Done));
    // The state alone would not prove a new download, since the record was Done before the cut;
    // the size does.
    EXPECT_EQ(sizeOf(file), whole);
}

// With the service gone, a kept episode plays from the disk on its page
// (frames move) and the programme's kept episodes are listed in order.
TEST_F(OfflinePlaybackTest, AKeptEpisodePlaysWithTheServiceGone)
{
    // Downloaded in reverse, so the list can only come out right if it is sorted by episode index
    // and not by the order of adding.
    const qint64 second = downloaded(QStringLiteral("ep-2"), 1);
    const qint64 first = downloaded(QStringLiteral("ep-1"), 0);
    ASSERT_TRUE(first && second);
    // From here on nothing answers on the service's port, so playback has to come from the disk.
    service.stop();

    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Zurma/Downloads/OfflinePlayerPage.qml")));
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
        {{QStringLiteral("pageArguments"), QVariantMap{{QStringLiteral("downloadId"), first}}}})));
    ASSERT_TRUE(page) << component.errorString().toStdString();
    auto *vm = page->property("viewModel").value<OfflinePlayerViewModel *>();
    ASSERT_TRUE(vm);
    // The page brings its own view model, so the fixture's manager is handed over after creation,
    // when the download id has already been passed in.
    vm->setManager(manager.get());
    QQuickWindow window;
    page->setParentItem(window.contentItem());
    window.resize(1000, 700);
    page->setSize(QSizeF(1000, 700));
    window.show();

    EXPECT_EQ(vm->refusal(), QString());
    ASSERT_EQ(vm->episodes().size(), 2);
    EXPECT_EQ(vm->episodes().at(0).toMap().value("downloadId").toLongLong(), first);
    // The index counts from 0 and the title from 1: episode index 0 is shown as 第1集.
    EXPECT_TRUE(visibleText(page.get(), QStringLiteral("小熊的森林  第1集 第一课")));
    // A position past 0.5 shows that playback really advances, not just that a file was opened.
    // The player is looked up afresh each time because it may not exist yet.
    ASSERT_TRUE(waitFor([&] {
        const QList<QQuickItem *> found = itemsNamed(page.get(), QStringLiteral("offlineSession"));
        QObject *player = found.isEmpty() ? nullptr : found.first()->property("player").value<QObject *>();
        return player && player->property("position").toDouble() > 0.5;
    }, 20s));
    shotWhenAsked(window, "offline-player");

    // The parents' history is told what plays.
    const QList<QQuickItem *> sessions = itemsNamed(page.get(), QStringLiteral("offlineSession"));
    ASSERT_FALSE(sessions.isEmpty());
    auto *watch = sessions.first()->findChild<PlaybackWatch *>();
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->programmeId(), QStringLiteral("prog-1"));
    EXPECT_EQ(watch->episodeId(), QStringLiteral("ep-1"));

    // Its end goes on to the next kept episode, then none is left...
    vm->episodeEnded();
    EXPECT_EQ(vm->downloadId(), second);
    // The second episode is the last one kept, so there is nothing to go on to.
    EXPECT_FALSE(vm->playNext());
    // ...unless the parents asked for a rest after this episode.
    vm->setDownloadId(first);
    // The guard is one instance for the whole process, so the switch is turned off again below.
    // Only EXPECT checks stand in between, so a failure there cannot skip the reset.
    ParentalGuard::instance().restAfterEpisode().setForEpisode(true);
    vm->episodeEnded();
    EXPECT_TRUE(vm->isResting());
    // The second episode is still there to play, so staying on the first is due to the rest and
    // not to the end of the list.
    EXPECT_EQ(vm->downloadId(), first);
    EXPECT_TRUE(waitFor([&] { return !itemsNamed(page.get(), QStringLiteral("restAfterEpisodeCard"), true).isEmpty(); }));
    ParentalGuard::instance().restAfterEpisode().setForEpisode(false);
}
