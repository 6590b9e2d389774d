#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"

#include "media/MpvPlayer.h"
#include "network/ServiceResult.h"
#include "ParentalGuard.h"
#include "PlaybackWatch.h"
#include "video/NextEpisodeCountdown.h"
#include "video/QUROVideoPlayControllerItem.h"
#include "video/VideoDetailVM.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The visible item showing exactly `text` (a home icon's caption).
QQuickItem *visibleCaption(QQuickItem *root, const QString &text)
{
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property("text").toString() == text)
            return child;
        if (QQuickItem *found = visibleCaption(child, text))
            return found;
    }
    return nullptr;
}

// Signs in from the avatar with a QR code the "phone" confirms.
void signInByScan(ClientWindow &ui, const LocalServiceProcess &service, const char *user)
{
    ASSERT_TRUE(ui.click("topBarAvatar"));
    QQuickItem *scanPage = ui.waitShown("scanCodePage");
    ASSERT_TRUE(scanPage);
    QObject *vm = scanPage->property("viewModel").value<QObject *>();
    ASSERT_TRUE(vm && waitFor([&] { return vm->property("hasScanCode").toBool(); }, 10000));
    const QString code = vm->property("scanCode").toString();
    ASSERT_TRUE(devPost(service.baseUrl() + "/dev/scan/confirm?code=" + QUrl::toPercentEncoding(code) + "&user=" + user));
    ASSERT_TRUE(waitFor([&] { return ui.find("loginRegister") == nullptr; }, 10000));
    ASSERT_FALSE(QUROUserInfoViewModel::shareInstance()->token().isEmpty());
}

// The detail page's player, once it is there.
struct DetailPlayer
{
    VideoDetailVM *vm = nullptr;
    QUROVideoPlayControllerItem *controller = nullptr;
    MpvPlayer *player() const { return controller->player(); }
};

// The player of the page on top, found from its seek slider.
DetailPlayer openFromHomeIcon(ClientWindow &ui, const QString &caption)
{
    DetailPlayer detail;
    QQuickItem *icon = nullptr;
    if (!waitFor([&] { return (icon = visibleCaption(ui.window().contentItem(), caption)) != nullptr; }, 15000))
        return detail;
    ui.click(icon);
    QQuickItem *slider = ui.waitShown("seekSlider", 15000);
    for (QQuickItem *up = slider; up && !(detail.controller && detail.vm); up = up->parentItem()) {
        if (!detail.controller)
            detail.controller = up->findChild<QUROVideoPlayControllerItem *>(QStringLiteral("controllerItem"),
                                                                             Qt::FindDirectChildrenOnly);
        detail.vm = up->findChild<VideoDetailVM *>(QStringLiteral("videoDetailVM"), Qt::FindDirectChildrenOnly);
    }
    if (!detail.vm)
        detail.controller = nullptr;
    return detail;
}

// The signed-in user's history entry for an episode, as the service keeps it.
std::optional<Json> historyEntry(const std::string &alyId)
{
    auto reply = service::post(QStringLiteral("/mkt/playHistory"), Json{{"pageNum", 1}, {"pageSize", 30}}, false);
    if (!waitFor([&] { return reply.isFinished(); }, 5000) || !reply.result().ok())
        return std::nullopt;
    for (const Json &video : reply.result().value().value("videos", Json::array()))
        if (video.value("alyId", "") == alyId)
            return video;
    return std::nullopt;
}

// A child signed in on the local service, in a player without sound.
class EpisodeFlowEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MpvPlayer::setDefaultOptions(MpvPlayer::Options(QStringLiteral("libmpv"), QStringLiteral("null")));
        ASSERT_TRUE(service.start(LocalServiceProcess::binary()));
        useService(service.baseUrl());
        ASSERT_TRUE(ui.start());
        signInByScan(ui, service, "doudou");
    }

    LocalServiceProcess service;
    ClientWindow ui;
};

} // namespace

// A child watches 熊猫乐乐 on the desktop: episode 1 ends, "下一集" counts
// down and episode 2 plays; the page closes midway and the history has it;
// reopened from the home page it continues there, with a notice that also
// offers the beginning.
TEST_F(EpisodeFlowEndToEnd, NextEpisodeThenResumeWhereLeft)
{

    // Episode 1 from its start: nothing to resume yet.
    DetailPlayer detail = openFromHomeIcon(ui, QStringLiteral("熊猫乐乐"));
    ASSERT_TRUE(detail.controller);
    ASSERT_TRUE(waitFor([&] { return detail.player()->isPlaying(); }, 15000));
    EXPECT_EQ(detail.vm->alyIdText(), QStringLiteral("aly-p-panda-e01"));
    EXPECT_EQ(ui.find("resumeNotice"), nullptr);

    // Its end: the countdown, then episode 2 plays in the same player.
    QQuickItem *countdown = ui.waitShown("nextEpisodeCountdown", 15000);
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(ui.text("nextEpisodeText").startsWith(QStringLiteral("下一集 ")));
    ui.shot("next-episode-countdown");
    EXPECT_TRUE(waitFor([&] {
        auto ended = historyEntry("aly-p-panda-e01");
        return ended && (*ended)["playTime"] == 0;
    }));
    ASSERT_TRUE(waitFor([&] { return detail.vm->alyIdText() == QStringLiteral("aly-p-panda-e02"); }, 10000));
    // Episode 2's own file: episode 1's ended with it (no file loaded between).
    ASSERT_TRUE(waitFor([&] {
        return detail.player()->isInitialized() && detail.player()->isPlaying() && detail.player()->position() > 1500;
    }, 15000));
    EXPECT_EQ(ui.find("nextEpisodeCountdown"), nullptr);
    // The clip is short: slowed down, it is still midway when a busy machine
    // gets to the back arrow (at its end the record would say "finished").
    detail.player()->setRate(0.25);

    // Closed midway: the service's history has episode 2 there.
    ASSERT_TRUE(ui.click("backArrow"));
    ASSERT_TRUE(waitFor([&] { return ui.find("seekSlider") == nullptr; }));
    std::optional<Json> left;
    ASSERT_TRUE(waitFor([&] {
        left = historyEntry("aly-p-panda-e02");
        return left && (*left)["playTime"].is_number_integer() && (*left)["playTime"].get<int>() >= 1;
    }, 10000));
    const int seconds = (*left)["playTime"].get<int>();

    // Reopened from the same icon: episode 2 at that position, with the notice.
    detail = openFromHomeIcon(ui, QStringLiteral("熊猫乐乐"));
    ASSERT_TRUE(detail.controller);
    ASSERT_TRUE(ui.waitShown("resumeNotice", 15000));
    EXPECT_EQ(ui.text("resumeNoticeText"), QStringLiteral("从 00:%1 继续播放").arg(seconds, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(detail.vm->alyIdText(), QStringLiteral("aly-p-panda-e02"));
    ASSERT_TRUE(waitFor([&] { return detail.player()->position() > 0; }, 15000));
    EXPECT_GE(detail.player()->position(), seconds * 1000 - 100);
    ui.shot("resume-notice");

    // "从头播放" goes back to the start of the episode.
    ASSERT_TRUE(ui.click("resumeStartOver"));
    ASSERT_TRUE(waitFor([&] { return detail.player()->position() < 1500; }, 5000));
    EXPECT_EQ(ui.find("resumeNotice"), nullptr);
    ASSERT_TRUE(ui.click("backArrow"));
    runEventsFor(500);
}

// "播完这集就休息" switched on in the player: episode 1 ends with the calm
// card, no countdown and no episode 2; the switch was for that episode only.
TEST_F(EpisodeFlowEndToEnd, RestAfterThisEpisodeStopsAtItsEnd)
{

    DetailPlayer detail = openFromHomeIcon(ui, QStringLiteral("熊猫乐乐"));
    ASSERT_TRUE(detail.controller);
    ASSERT_TRUE(waitFor([&] { return detail.player()->isPlaying(); }, 15000));
    EXPECT_EQ(detail.vm->alyIdText(), QStringLiteral("aly-p-panda-e01"));
    // The player tells the parents' history what it shows: the programme, not the episode, and the episode.
    const PlaybackWatch *watch = detail.controller->parent()->findChild<PlaybackWatch *>();
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->title(), QStringLiteral("熊猫乐乐 第二季"));
    EXPECT_TRUE(watch->episodeId().endsWith(QStringLiteral("e01"))) << watch->episodeId().toStdString();
    EXPECT_FALSE(watch->programmeId().isEmpty());
    EXPECT_NE(watch->programmeId(), watch->episodeId());
    RestAfterEpisode &restAfter = ParentalGuard::instance().restAfterEpisode();
    ASSERT_FALSE(restAfter.isOn());
    ASSERT_TRUE(ui.click("restAfterEpisodeSwitch"));
    ASSERT_TRUE(restAfter.isOn());

    ASSERT_TRUE(ui.waitShown("restAfterEpisodeCard", 20000));
    EXPECT_EQ(ui.text("restCardTitle"), QStringLiteral("这一集看完啦"));
    ui.shot("rest-after-episode");
    // Longer than the countdown would have run: nothing else starts.
    runEventsFor((NextEpisodeCountdown::kSeconds + 2) * 1000);
    EXPECT_EQ(ui.find("nextEpisodeCountdown"), nullptr);
    EXPECT_EQ(detail.vm->alyIdText(), QStringLiteral("aly-p-panda-e01"));
    EXPECT_FALSE(detail.player()->isPlaying());
    EXPECT_FALSE(restAfter.isOn());

    ASSERT_TRUE(ui.click("restCardClose"));
    ASSERT_TRUE(waitFor([&] { return ui.find("restAfterEpisodeCard") == nullptr; }));
    EXPECT_EQ(detail.vm->alyIdText(), QStringLiteral("aly-p-panda-e01"));
    ASSERT_TRUE(ui.click("backArrow"));
    runEventsFor(500);
}
