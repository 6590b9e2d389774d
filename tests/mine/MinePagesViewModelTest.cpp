#include "MinePagesTestUtil.h"

#include "mine/FavouritesViewModel.h"
#include "mine/MessageCenterViewModel.h"
#include "mine/MineFeature.h"
#include "mine/QUROMineIpadViewModel.h"
#include "mine/WatchHistoryText.h"
#include "mine/WatchHistoryViewModel.h"
#include "shell/Navigator.h"
#include "settings/SettingsFeature.h"
#include "shell/OverlayCenter.h"

#include <gtest/gtest.h>

#include <functional>

// The 收藏 and 历史记录 view models against the local service over loopback:
// each test signs in a user of its own.

namespace {

#define REQUIRE_SERVICE(service)                                                                                       \
    if (!(service).process)                                                                                            \
    GTEST_SKIP() << "local service not built"

QStringList titles(QAbstractItemModel *model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->data(model->index(row, 0), model->roleNames().key("title")).toString();
    return out;
}

QString roleOf(QAbstractItemModel *model, int row, const char *role)
{
    return model->data(model->index(row, 0), model->roleNames().key(role)).toString();
}

// What the service holds for the signed-in user.
qint64 favouriteTotal()
{
    const auto page = waitForResult(FavouritesClient().page(1, 1));
    return page && page->ok() ? page->value().total : -1;
}
qint64 historyTotal()
{
    const auto page = waitForResult(PlayHistoryClient().page(1, 1));
    return page && page->ok() ? page->value().total : -1;
}

bool settled(LoadState *state)
{
    return state->status() != LoadState::Loading;
}

} // namespace

// Every list page: a user with nothing is told so; a failed load says what
// failed, and "重新加载" loads once the service answers again.
TEST(MinePages, EmptyThenFailedThenRetried)
{
    PagesService service;
    REQUIRE_SERVICE(service);
    struct Row
    {
        const char *page;
        const char *path;
        std::function<QObject *()> make;
        std::function<LoadState *(QObject *)> state;
    };
    const Row rows[] = {
        {"favourites", FavouritesClient::kListPath, [] { return new FavouritesViewModel; },
         [](QObject *vm) { return static_cast<FavouritesViewModel *>(vm)->loadState(); }},
        {"history", PlayHistoryClient::kHistoryPath, [] { return new WatchHistoryViewModel; },
         [](QObject *vm) { return static_cast<WatchHistoryViewModel *>(vm)->loadState(); }},
        {"messages", MessagesClient::kListPath, [] { return new MessageCenterViewModel; },
         [](QObject *vm) { return static_cast<MessageCenterViewModel *>(vm)->loadState(); }},
    };
    ASSERT_TRUE(service.signInNewUser());
    for (const Row &row : rows) {
        SCOPED_TRACE(row.page);
        std::unique_ptr<QObject> vm(row.make());
        LoadState *state = row.state(vm.get());
        ASSERT_TRUE(waitFor([&] { return settled(state); }));
        EXPECT_EQ(state->status(), LoadState::Empty);

        service.fault(QString::fromLatin1(row.path), {{"status", 500}});
        vm.reset(row.make());
        state = row.state(vm.get());
        ASSERT_TRUE(waitFor([&] { return settled(state); }));
        EXPECT_EQ(state->status(), LoadState::Failed);
        EXPECT_FALSE(state->reason().isEmpty());

        service.clearFaults();
        state->retry();
        ASSERT_TRUE(waitFor([&] { return state->status() == LoadState::Empty; }));
    }
}

// Newest star first, programmes and lessons, with the catalogue's titles; a
// page at a time, and an un-star before the next page skips nothing.
TEST(MinePages, FavouritesNewestFirstAPageAtATime)
{
    PagesService service;
    REQUIRE_SERVICE(service);
    ASSERT_TRUE(service.signInNewUser());
    ASSERT_TRUE(PagesService::star("p-panda-e02", Favourite::kProgramme)); // an episode stars its programme
    ASSERT_TRUE(PagesService::star("p-star", Favourite::kProgramme));
    ASSERT_TRUE(PagesService::star("kn1002", Favourite::kLesson));

    FavouritesViewModel vm;
    ASSERT_TRUE(waitFor([&] { return settled(vm.loadState()); }));
    ASSERT_EQ(vm.loadState()->status(), LoadState::Loaded);
    EXPECT_EQ(titles(vm.items()), (QStringList{"静夜思", "星星幼儿园", "熊猫乐乐 第二季"}));
    EXPECT_EQ(roleOf(vm.items(), 0, "kind"), "课程");
    EXPECT_EQ(roleOf(vm.items(), 1, "kind"), "节目");
    EXPECT_TRUE(roleOf(vm.items(), 1, "cover").startsWith("http://127.0.0.1"));
    EXPECT_FALSE(vm.canLoadMore());

    // Opening one goes to its detail page: a programme by its id, a lesson as a lesson.
    vm.open(1);
    vm.open(0);
    EXPECT_EQ(service.detailJumps,
              (QList<QVariantMap>{{{"videoId", "p-star"}}, {{"itemId", "kn1002"}}}));

    // Past one page: every programme and lesson starred.
    const char *programmes[] = {"p-panda1", "p-dragon", "p-space", "p-rhyme", "p-story", "p-guoxue", "p-baike",
                                "p-parent", "p-art", "p-variety", "p-sing", "p-dance", "p-puzzle", "p-sport",
                                "p-forest", "p-ocean"};
    for (const char *id : programmes)
        ASSERT_TRUE(PagesService::star(id, Favourite::kProgramme)) << id;
    for (const char *id : {"kn1001", "kn1003", "kn2001", "kn2002", "kn2003", "kn3001", "kn3002"})
        ASSERT_TRUE(PagesService::star(id, Favourite::kLesson)) << id;
    vm.reload();
    ASSERT_TRUE(waitFor([&] { return settled(vm.loadState()); }));
    ASSERT_EQ(vm.items()->rowCount(), FavouritesViewModel::kPageSize);
    EXPECT_TRUE(vm.canLoadMore());
    const QString newest = titles(vm.items()).first();
    vm.unstar(0);
    ASSERT_TRUE(waitFor([] { return favouriteTotal() == 25; }));
    // The grid asks as it scrolls to its end.
    ASSERT_TRUE(waitFor([&] {
        vm.loadMore();
        return !vm.canLoadMore();
    }));
    const QStringList shown = titles(vm.items());
    EXPECT_EQ(shown.size(), 25);
    EXPECT_EQ(QStringList(shown).removeDuplicates(), 0);
    EXPECT_FALSE(shown.contains(newest));
    EXPECT_EQ(shown.last(), "熊猫乐乐 第二季");
}

// Un-star: the cell goes at once and the detail page agrees; "撤销" puts it
// back in its place and stars it again, even when pressed before the
// service has answered the un-star; after the undo time it stays gone.
TEST(MinePages, UnstarAndUndo)
{
    PagesService service;
    REQUIRE_SERVICE(service);
    ASSERT_TRUE(service.signInNewUser());
    ASSERT_TRUE(PagesService::star("p-dragon", Favourite::kProgramme));
    ASSERT_TRUE(PagesService::star("p-star", Favourite::kProgramme));
    FavouritesViewModel vm;
    ASSERT_TRUE(waitFor([&] { return settled(vm.loadState()); }));
    ASSERT_EQ(titles(vm.items()), (QStringList{"星星幼儿园", "小龙快跑"}));

    vm.unstar(0);
    EXPECT_EQ(titles(vm.items()), QStringList{"小龙快跑"});
    EXPECT_TRUE(vm.undoShown());
    EXPECT_EQ(vm.undoText(), "已取消收藏“星星幼儿园”");
    ASSERT_TRUE(waitFor([] { return PagesService::starredOnDetail("p-star-e01") == false; }));
    runEventsFor(300); // the un-star's answer reaches the page too

    vm.undo();
    EXPECT_FALSE(vm.undoShown());
    EXPECT_EQ(titles(vm.items()), (QStringList{"星星幼儿园", "小龙快跑"}));
    ASSERT_TRUE(waitFor([] { return PagesService::starredOnDetail("p-star-e01") == true; }));

    // Undone while the un-star is still on its way: starred in the end.
    service.fault(FavouritesClient::kStarPath, {{"delayMs", 400}});
    vm.unstar(1);
    vm.undo();
    runEventsFor(100);
    service.clearFaults();
    runEventsFor(1500);
    EXPECT_EQ(PagesService::starredOnDetail("p-dragon-e01"), true);
    EXPECT_EQ(titles(vm.items()), (QStringList{"星星幼儿园", "小龙快跑"}));

    // An un-star the service refuses comes back.
    service.fault(FavouritesClient::kStarPath, {{"status", 500}});
    vm.unstar(0);
    ASSERT_TRUE(waitFor([&] { return vm.items()->rowCount() == 2; }));
    EXPECT_FALSE(vm.undoShown());
    service.clearFaults();
    EXPECT_EQ(PagesService::starredOnDetail("p-star-e01"), true);

    // Past the undo time: gone for good, and the last one leaves the page empty.
    vm.setUndoMs(150);
    vm.unstar(0);
    vm.unstar(0);
    EXPECT_EQ(vm.loadState()->status(), LoadState::Empty);
    ASSERT_TRUE(waitFor([&] { return !vm.undoShown(); }, 1000));
    vm.undo();
    EXPECT_EQ(vm.items()->rowCount(), 0);
    ASSERT_TRUE(waitFor([] { return favouriteTotal() == 0; }));
    FavouritesViewModel reopened;
    ASSERT_TRUE(waitFor([&] { return settled(reopened.loadState()); }));
    EXPECT_EQ(reopened.loadState()->status(), LoadState::Empty);
}

// History: newest first, grouped by day, with the position reached; an
// entry opens its episode; one entry or all of them go, for good.
TEST(MinePages, HistoryForgetOneAndClearAll)
{
    PagesService service;
    REQUIRE_SERVICE(service);
    ASSERT_TRUE(service.signInNewUser());
    ASSERT_TRUE(PagesService::watched("aly-p-star-e02", 312));
    runEventsFor(1100); // entries of the same second have no order of their own
    ASSERT_TRUE(PagesService::watched("aly-kv1001", 0));
    runEventsFor(1100);
    ASSERT_TRUE(PagesService::watched("aly-p-rhyme-e03", 3723));

    WatchHistoryViewModel vm;
    ASSERT_TRUE(waitFor([&] { return settled(vm.loadState()); }));
    ASSERT_EQ(vm.loadState()->status(), LoadState::Loaded);
    auto *items = vm.items();
    ASSERT_EQ(items->rowCount(), 3);
    const QStringList positions{roleOf(items, 0, "position"), roleOf(items, 1, "position"), roleOf(items, 2, "position")};
    EXPECT_EQ(positions, (QStringList{"看到 1:02:03", "已看完", "看到 05:12"}));
    EXPECT_EQ(roleOf(items, 2, "group"), "今天");
    EXPECT_EQ(roleOf(items, 2, "programme"), "星星幼儿园");

    vm.open(2);
    vm.open(1);
    EXPECT_EQ(service.detailJumps, (QList<QVariantMap>{{{"videoId", "p-star-e02"}}, {{"itemId", "kn1001"}}}));

    vm.forget(1);
    EXPECT_EQ(items->rowCount(), 2);
    ASSERT_TRUE(waitFor([] { return historyTotal() == 2; }));
    // A removal the service refuses comes back in its place.
    service.fault(PlayHistoryClient::kForgetPath, {{"status", 500}});
    const QString first = roleOf(items, 0, "title");
    vm.forget(0);
    EXPECT_EQ(items->rowCount(), 1);
    ASSERT_TRUE(waitFor([&] { return items->rowCount() == 2; }));
    EXPECT_EQ(roleOf(items, 0, "title"), first);
    service.clearFaults();

    WatchHistoryViewModel reopened;
    ASSERT_TRUE(waitFor([&] { return settled(reopened.loadState()); }));
    EXPECT_EQ(reopened.items()->rowCount(), 2);

    vm.clearAll();
    EXPECT_TRUE(vm.clearing());
    ASSERT_TRUE(waitFor([&] { return vm.loadState()->status() == LoadState::Empty; }));
    EXPECT_FALSE(vm.clearing());
    reopened.reload();
    ASSERT_TRUE(waitFor([&] { return settled(reopened.loadState()); }));
    EXPECT_EQ(reopened.loadState()->status(), LoadState::Empty);
}

// Signed out, the 收藏 and 历史记录 cells ask for a sign-in and open their
// page once the dialog closes signed in; closed signed out, nothing opens.
TEST(MinePages, CellsOpenAfterSigningIn)
{
    PagesService service;
    REQUIRE_SERVICE(service);
    MineFeature::registerFeature();
    int signInAsked = 0;
    QUROVantrelMessageCenter::shareInstance()->registerMessage(QString::fromLatin1(messages::kDesktopLoginTip),
                                                               [&](const QVariantMap &) { ++signInAsked; });
    QUROMineIpadViewModel mine;
    auto cell = [&](const QString &label) {
        const auto &items = mine.services()->items();
        for (int i = 0; i < items.size(); ++i)
            if (items[i].label == label)
                return i;
        return -1;
    };
    Navigator navigator;
    auto *overlays = OverlayCenter::instance();

    mine.tapItem(mine.services(), cell("我的收藏"), &navigator);
    EXPECT_EQ(signInAsked, 1);
    overlays->showSignIn();
    overlays->closeSignIn();
    EXPECT_EQ(navigator.depth(), 1);

    mine.tapItem(mine.services(), cell("我的收藏"), &navigator);
    mine.tapItem(mine.services(), cell("历史记录"), &navigator); // the newer ask wins
    EXPECT_EQ(signInAsked, 3);
    overlays->showSignIn();
    ASSERT_TRUE(service.signInNewUser());
    overlays->closeSignIn();
    EXPECT_EQ(navigator.currentRoute(), "mine/historypage");

    // Signed in, a cell opens its page at once.
    SettingsFeature::registerFeature();
    const std::pair<const char *, const char *> pages[] = {
        {"我的收藏", "mine/collectpage"}, {"消息中心", "mine/messagecenterpage"}, {"设置", "mine/setting"}};
    for (const auto &[label, route] : pages) {
        mine.tapItem(mine.services(), cell(QString::fromUtf8(label)), &navigator);
        EXPECT_EQ(navigator.currentRoute(), route) << label;
    }
    EXPECT_EQ(signInAsked, 3);
    QUROVantrelMessageCenter::shareInstance()->removeMessage(QString::fromLatin1(messages::kDesktopLoginTip));
}

// The words of a history row.
TEST(MinePages, HistoryTexts)
{
    const QDate today(2026, 12, 18);
    struct DayRow
    {
        QDate played;
        const char *group;
    };
    const DayRow days[] = {
        {today, "今天"}, {today.addDays(-1), "昨天"}, {today.addDays(-2), "更早"},
        {today.addYears(-1), "更早"}, {today.addDays(1), "更早"}, {QDate(), "更早"},
    };
    for (const DayRow &row : days)
        EXPECT_EQ(WatchHistoryText::dayGroup(row.played, today), row.group) << row.played.toString().toStdString();

    struct PositionRow
    {
        Json playTime;
        const char *text;
    };
    const PositionRow positions[] = {
        {312, "看到 05:12"}, {59.9, "看到 00:59"}, {"75", "看到 01:15"}, {3600, "看到 1:00:00"},
        {0, "已看完"},       {-4, "已看完"},       {"x", "已看完"},     {nullptr, "已看完"},
    };
    for (const PositionRow &row : positions)
        EXPECT_EQ(WatchHistoryText::position(WatchHistoryText::seconds(row.playTime)), row.text) << row.playTime.dump();

    EXPECT_EQ(WatchHistoryText::moment("2026-12-17 23:59:59").date(), today.addDays(-1));
    EXPECT_FALSE(WatchHistoryText::moment("17/12/2026").isValid());
    EXPECT_FALSE(WatchHistoryText::moment(20261217).isValid());
}
