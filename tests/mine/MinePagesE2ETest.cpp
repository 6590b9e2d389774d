#include "support/ClientWindow.h"
#include "support/LocalServiceProcess.h"
#include "support/VisualTree.h"

#include "core/ClientSettings.h"
#include "media/MpvPlayer.h"
#include "network/ServiceResult.h"
#include "settings/SettingsViewModel.h"
#include "video/QUROVideoPlayControllerItem.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The detail page of an episode on the root navigator, with its player.
QUROVideoPlayControllerItem *openDetail(ClientWindow &ui, const QString &episode)
{
    Navigator *root = rootNavigator(ui.window());
    if (!root)
        return nullptr;
    root->push(QStringLiteral("tv/tvPlayer"), {{QStringLiteral("videoId"), episode}});
    QQuickItem *slider = ui.waitShown("seekSlider", 15000);
    for (QQuickItem *up = slider; up; up = up->parentItem())
        if (auto *controller = up->findChild<QUROVideoPlayControllerItem *>(QStringLiteral("controllerItem"),
                                                                           Qt::FindDirectChildrenOnly))
            return controller;
    return nullptr;
}

void closeDetail(ClientWindow &ui)
{
    ASSERT_TRUE(ui.click("backArrow"));
    ASSERT_TRUE(waitFor([&] { return ui.find("seekSlider") == nullptr; }));
}

// The star of the detail page on top, once its detail is in.
std::optional<bool> starShown(ClientWindow &ui)
{
    QQuickItem *title = nullptr;
    if (!waitFor([&] { return (title = ui.find("videoTitle")) && !title->property("text").toString().isEmpty(); }, 10000))
        return std::nullopt;
    QQuickItem *icon = ui.find("favouriteIcon");
    return icon ? std::optional(icon->property("filled").toBool()) : std::nullopt;
}

// Scrolls the item's list so that the item is on screen.
QQuickItem *scrolledTo(ClientWindow &ui, const QString &name)
{
    QQuickItem *item = ui.waitShown(name);
    if (!item)
        return nullptr;
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        auto *content = up->property("contentItem").value<QQuickItem *>();
        const qreal top = item->mapToItem(content, QPointF()).y();
        const qreal most = qMax(0.0, up->property("contentHeight").toReal() - up->height());
        up->setProperty("contentY", qBound(0.0, top - 100, most));
        break;
    }
    return item;
}

// The same, then clicks it.
bool clickScrolled(ClientWindow &ui, const QString &name)
{
    QQuickItem *item = scrolledTo(ui, name);
    if (item)
        ui.click(item);
    return item != nullptr;
}

// What a screen reader reads for the item.
QString accessibleName(const QQuickItem *item)
{
    for (const QObject *child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child->property("name").toString();
    return {};
}

// Moves the keyboard focus with Tab until it is on the control of that
// accessible name; false when Tab never gets there.
bool tabTo(ClientWindow &ui, const QString &name)
{
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(&ui.window(), Qt::Key_Tab);
        runEventsFor(30);
        const QQuickItem *focused = ui.window().activeFocusItem();
        if (focused && accessibleName(focused) == name)
            return true;
    }
    return false;
}

// The signed-in user's history entry of an episode, as the service keeps it.
std::optional<Json> historyEntry(const std::string &alyId)
{
    auto reply = service::post(QStringLiteral("/mkt/playHistory"), Json{{"pageNum", 1}, {"pageSize", 30}}, false);
    if (!waitFor([&] { return reply.isFinished(); }) || !reply.result().ok())
        return std::nullopt;
    for (const Json &video : reply.result().value().value("videos", Json::array()))
        if (video.value("alyId", "") == alyId)
            return video;
    return std::nullopt;
}

// The signed-in user's unread messages, as the service counts them.
int unreadOnService()
{
    auto reply = service::post(QStringLiteral("/mes/queryUnreadCount"), Json::object(), false);
    if (!waitFor([&] { return reply.isFinished(); }) || !reply.result().ok())
        return -1;
    return reply.result().value().value("unreadCount", -1);
}

// The number on the personal centre's 消息中心 cell; 0 without a badge.
int messagesBadge(ClientWindow &ui)
{
    QQuickItem *cell = ui.find("functionCell_消息中心");
    const QList<QQuickItem *> badges = cell ? itemsNamed(cell, "cellBadge") : QList<QQuickItem *>{};
    if (badges.isEmpty() || !badges[0]->isVisible())
        return 0;
    return itemsNamed(cell, "cellBadgeText").value(0)->property("text").toInt();
}

// Pictures of the pages for a person to look at ($ZURMA_SHOTS).
void shotWhenAsked(ClientWindow &ui, const QString &name)
{
    if (qEnvironmentVariableIsSet("ZURMA_SHOTS")) {
        waitFor([&] { return !pictureLoading(ui.window().contentItem()); }, 5000);
        ui.shot(name);
    }
}

// The last home tab, 我的, once the tabs are in.
void openMineTab(ClientWindow &ui)
{
    ASSERT_TRUE(waitFor([&] { return ui.find("homeTab_1") != nullptr; }, 15000));
    int mineTab = 0;
    while (ui.find(QStringLiteral("homeTab_%1").arg(mineTab + 1)))
        ++mineTab;
    ASSERT_TRUE(ui.click(QStringLiteral("homeTab_%1").arg(mineTab)));
    ASSERT_TRUE(ui.waitShown("mineBabyName"));
}

} // namespace

// Signed out, 我的收藏 asks for a sign-in and then opens. Two programmes
// starred on their detail pages show in the grid; one un-starred from the
// grid is un-starred on its detail page too. An episode watched a few
// seconds is in 历史记录 (from the personal centre's "更多") with its
// position, and continues there when opened.
TEST(MinePagesEndToEnd, FavouritesAndHistory)
{
    MpvPlayer::setDefaultOptions(MpvPlayer::Options(QStringLiteral("libmpv"), QStringLiteral("null")));
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(LocalServiceProcess::binary()));
    useService(service.baseUrl());
    ClientWindow ui;
    ASSERT_TRUE(ui.start());
    openMineTab(ui);
    if (HasFatalFailure())
        return;

    // Signed out: the cell asks for a sign-in, then lands on its page.
    ASSERT_TRUE(ui.click("functionCell_我的收藏"));
    ASSERT_TRUE(ui.signInWithPassword("doudou"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(ui.waitShown("FavouritesPage"));
    ASSERT_TRUE(waitFor([&] { return ui.text("loadStateText").startsWith("还没有收藏"); }));
    ui.shot("favourites-empty");
    ASSERT_TRUE(ui.click("pageBack"));
    ASSERT_TRUE(waitFor([&] { return ui.find("FavouritesPage") == nullptr; }));

    // Two programmes starred on their detail pages.
    for (const char *episode : {"p-dragon-e01", "p-star-e01"}) {
        ASSERT_TRUE(openDetail(ui, QString::fromLatin1(episode))) << episode;
        ASSERT_EQ(starShown(ui), false) << episode;
        ASSERT_TRUE(ui.click("favouriteToggle"));
        ASSERT_TRUE(waitFor([&] { return ui.find("favouriteIcon")->property("filled").toBool(); })) << episode;
        closeDetail(ui);
    }

    ASSERT_TRUE(clickScrolled(ui, "functionCell_我的收藏"));
    QQuickItem *star = ui.waitShown("favouriteCell_星星幼儿园");
    ASSERT_TRUE(star);
    ASSERT_TRUE(ui.waitShown("favouriteCell_小龙快跑"));
    EXPECT_EQ(ui.texts("favouriteTitle"), (QStringList{"星星幼儿园", "小龙快跑"}));
    shotWhenAsked(ui, "favourites");
    ui.shot("favourites-grid");

    // Un-starred from the grid with the keyboard: gone, with "撤销" offered.
    ASSERT_TRUE(tabTo(ui, "取消收藏：星星幼儿园"));
    QTest::keyClick(&ui.window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return ui.find("favouriteCell_星星幼儿园") == nullptr; }));
    ASSERT_TRUE(ui.waitShown("favouritesUndoBar"));
    EXPECT_EQ(ui.text("favouritesUndoText"), "已取消收藏“星星幼儿园”");
    ui.shot("favourites-undo");
    ASSERT_TRUE(waitFor([&] { return ui.find("favouritesUndoBar") == nullptr; }, 10000));

    // Its detail page shows the star off; watch a few seconds there.
    QUROVideoPlayControllerItem *controller = openDetail(ui, "p-star-e01");
    ASSERT_TRUE(controller);
    EXPECT_EQ(starShown(ui), false);
    ASSERT_TRUE(waitFor([&] { return controller->player()->isPlaying() && controller->player()->position() > 2500; },
                        20000));
    // Slowed down, it is still midway when a busy machine gets to the back arrow.
    controller->player()->setRate(0.25);
    closeDetail(ui);
    std::optional<Json> left;
    ASSERT_TRUE(waitFor([&] {
        left = historyEntry("aly-p-star-e01");
        return left && (*left)["playTime"].is_number_integer() && (*left)["playTime"].get<int>() >= 2;
    }, 10000));
    const int seconds = (*left)["playTime"].get<int>();
    const QString position = QStringLiteral("00:%1").arg(seconds, 2, 10, QLatin1Char('0'));

    // 历史记录 from the personal centre's history row.
    ASSERT_TRUE(ui.click("pageBack"));
    ASSERT_TRUE(waitFor([&] { return ui.find("FavouritesPage") == nullptr; }));
    QQuickItem *historyCard = nullptr;
    ASSERT_TRUE(waitFor([&] { return (historyCard = ui.find("mineHistoryCard")) && historyCard->height() > 0; }));
    ASSERT_TRUE(clickScrolled(ui, "sectionMore"));
    QQuickItem *row = ui.waitShown("historyRow_第1集 第一天上学");
    ASSERT_TRUE(row);
    EXPECT_EQ(itemsNamed(row, "historyPosition").value(0)->property("text").toString(), "看到 " + position);
    EXPECT_EQ(ui.texts("historyGroup"), QStringList{"今天"});
    shotWhenAsked(ui, "history");
    ui.shot("history");

    // Opened: the episode continues where it was left.
    ui.click(row);
    ASSERT_TRUE(ui.waitShown("resumeNotice", 15000));
    EXPECT_EQ(ui.text("resumeNoticeText"), "从 " + position + " 继续播放");
    QQuickItem *slider = ui.waitShown("seekSlider");
    ASSERT_TRUE(slider);
    controller = nullptr;
    for (QQuickItem *up = slider; up && !controller; up = up->parentItem())
        controller = up->findChild<QUROVideoPlayControllerItem *>(QStringLiteral("controllerItem"),
                                                                  Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(controller);
    ASSERT_TRUE(waitFor([&] { return controller->player()->position() > 0; }, 15000));
    EXPECT_GE(controller->player()->position(), seconds * 1000 - 100);
    closeDetail(ui);
    ASSERT_TRUE(ui.click("pageBack"));
    runEventsFor(300);
}

// Signed out, 设置 asks for a sign-in and then opens. "清除缓存" empties the
// picture cache the home window filled; a default clarity chosen there is
// the one a new programme opens in. A message the service sends raises the
// count on the 消息中心 cell, and reading it in 消息中心 lowers it again.
TEST(MinePagesEndToEnd, SettingsAndMessages)
{
    MpvPlayer::setDefaultOptions(MpvPlayer::Options(QStringLiteral("libmpv"), QStringLiteral("null")));
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(LocalServiceProcess::binary()));
    useService(service.baseUrl());
    ClientSettings::instance().setDefaultClarity({});
    ClientSettings::instance().setAutoplayNext(true);
    ClientWindow ui;
    ASSERT_TRUE(ui.start());
    openMineTab(ui);
    if (HasFatalFailure())
        return;

    ASSERT_TRUE(clickScrolled(ui, "functionCell_设置"));
    ASSERT_TRUE(ui.signInWithPassword("doudou"));
    if (HasFatalFailure())
        return;
    QQuickItem *page = ui.waitShown("SettingsPage");
    ASSERT_TRUE(page);
    auto *settings = page->property("viewModel").value<SettingsViewModel *>();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(waitFor([&] { return settings->loadState()->status() == LoadState::Loaded; }));

    // The covers of the home window are in the picture cache by now.
    ASSERT_TRUE(waitFor([&] {
        settings->measureCache();
        return settings->cacheBytes() > 0;
    }, 15000));
    const qint64 filled = settings->cacheBytes();
    ASSERT_TRUE(clickScrolled(ui, "clearCacheButton"));
    EXPECT_LT(settings->cacheBytes(), filled);
    EXPECT_EQ(ui.text("cacheSize"), settings->cacheText());

    ASSERT_TRUE(clickScrolled(ui, "clarityChoice_超清"));
    EXPECT_EQ(ClientSettings::instance().defaultClarity(), "超清");
    EXPECT_TRUE(ui.find("clarityChoice_超清")->property("chosen").toBool());
    EXPECT_FALSE(ui.texts("appVersion").isEmpty());
    shotWhenAsked(ui, "settings");
    ASSERT_TRUE(scrolledTo(ui, "licence_libmpv-dev"));
    shotWhenAsked(ui, "settings-licences");
    ASSERT_TRUE(ui.click("pageBack"));
    ASSERT_TRUE(waitFor([&] { return ui.find("SettingsPage") == nullptr; }));

    // A programme never opened before starts in 超清 (854×480 here).
    QUROVideoPlayControllerItem *controller = openDetail(ui, "p-dragon-e01");
    ASSERT_TRUE(controller);
    ASSERT_TRUE(waitFor([&] { return controller->player()->naturalSize().height() == 480; }, 20000))
        << controller->player()->naturalSize().height();
    EXPECT_EQ(controller->clarityLabel(), "超清");

    // Meanwhile the service sends a notice; back on the personal centre its
    // cell counts it.
    const int unread = unreadOnService();
    ASSERT_GE(unread, 0);
    const QByteArray notice = R"({"user": "doudou", "title": "周末新节目上线", "content": "快来看看吧"})";
    ASSERT_TRUE(devRequest("POST", service.baseUrl() + "/dev/messages", notice));
    closeDetail(ui);
    ASSERT_TRUE(waitFor([&] { return messagesBadge(ui) == unread + 1; })) << messagesBadge(ui);
    scrolledTo(ui, "functionCell_消息中心");
    shotWhenAsked(ui, "mine-unread");

    ASSERT_TRUE(clickScrolled(ui, "functionCell_消息中心"));
    QQuickItem *row = ui.waitShown("messageRow_周末新节目上线");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->property("unread").toBool());
    shotWhenAsked(ui, "messages");
    ui.click(row);
    ASSERT_TRUE(waitFor([&] { return !row->property("unread").toBool(); }));
    ASSERT_TRUE(waitFor([&] { return unreadOnService() == unread; }));
    ASSERT_TRUE(ui.click("pageBack"));
    ASSERT_TRUE(waitFor([&] { return ui.find("MessageCenterPage") == nullptr; }));
    EXPECT_EQ(messagesBadge(ui), unread);
    ClientSettings::instance().setDefaultClarity({});
}
