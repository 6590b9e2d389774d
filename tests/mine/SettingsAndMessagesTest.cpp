#include "MinePagesTestUtil.h"

#include "core/ClientSettings.h"
#include "mine/MessageCenterViewModel.h"
#include "mine/QUROMineIpadViewModel.h"
#include "mine/UnreadMessages.h"
#include "settings/Licence.h"
#include "settings/SettingsViewModel.h"
#include "video/NextEpisodeCountdown.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The 消息中心 and 设置 view models against the local service over loopback.

namespace {

#ifndef REQUIRE_SERVICE
#define REQUIRE_SERVICE(service)                                                                                       \
    if (!(service).process)                                                                                            \
    GTEST_SKIP() << "local service not built"
#endif

bool isSettled(LoadState *state)
{
    return state->status() != LoadState::Loading;
}

QVariant valueOf(QAbstractItemModel *model, int row, const char *role)
{
    return model->data(model->index(row, 0), model->roleNames().key(role));
}

QStringList textsOf(QAbstractItemModel *model, const char *role)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << valueOf(model, row, role).toString();
    return out;
}

// What the service says is unread for the signed-in user.
int serviceUnread()
{
    const auto count = waitForResult(MessagesClient().unreadCount());
    return count && count->ok() ? count->value() : -1;
}

// The count the personal centre's 消息中心 cell carries.
qint64 cellCount(QUROMineIpadViewModel &mine)
{
    for (const auto &item : mine.services()->items())
        if (item.label == QStringLiteral("消息中心"))
            return item.count;
    return -1;
}

// The settings every test starts from, and leaves behind.
struct DefaultSettings
{
    DefaultSettings() { reset(); }
    ~DefaultSettings() { reset(); }
    static void reset()
    {
        ClientSettings::instance().setDefaultClarity({});
        ClientSettings::instance().setAutoplayNext(true);
        ClientSettings::instance().setDownloadLimitBytes(0);
    }
};

} // namespace

// Newest first; the unread count reaches the personal centre's cell; a
// message opened is read at once and lowers the count, on the service too;
// one the service refuses to mark turns unread again; "全部已读" reads all.
// A coin event of the service arrives as a message.
TEST(MessageCenter, ReadingLowersTheUnreadCount)
{
    PagesService service;
    REQUIRE_SERVICE(service);
    ASSERT_TRUE(service.signInNewUser());
    for (const char *title : {"第一条", "第二条", "第三条"}) {
        ASSERT_TRUE(service.sendMessage(QString::fromUtf8(title)));
        runEventsFor(5); // distinct moments
    }

    QUROMineIpadViewModel mine;
    ASSERT_TRUE(waitFor([&] { return cellCount(mine) == 3; }));
    MessageCenterViewModel vm;
    ASSERT_TRUE(waitFor([&] { return isSettled(vm.loadState()); }));
    ASSERT_EQ(vm.loadState()->status(), LoadState::Loaded);
    auto *items = vm.items();
    EXPECT_EQ(textsOf(items, "title"), (QStringList{"第三条", "第二条", "第一条"}));
    EXPECT_EQ(textsOf(items, "kind"), (QStringList{"系统通知", "系统通知", "系统通知"}));
    EXPECT_EQ(vm.unreadCount(), 3);

    vm.open(0);
    EXPECT_FALSE(valueOf(items, 0, "unread").toBool());
    EXPECT_EQ(cellCount(mine), 2);
    ASSERT_TRUE(waitFor([] { return serviceUnread() == 2; }));
    vm.open(0); // read already: nothing more
    runEventsFor(200);
    EXPECT_EQ(serviceUnread(), 2);

    service.fault(QString::fromLatin1(MessagesClient::kReadPath), {{"status", 500}});
    vm.open(1);
    EXPECT_EQ(cellCount(mine), 1);
    ASSERT_TRUE(waitFor([&] { return valueOf(items, 1, "unread").toBool(); }));
    ASSERT_TRUE(waitFor([&] { return cellCount(mine) == 2; }));
    service.clearFaults();

    vm.readAll();
    EXPECT_EQ(textsOf(items, "unread"), (QStringList{"false", "false", "false"}));
    EXPECT_EQ(cellCount(mine), 0);
    ASSERT_TRUE(waitFor([] { return serviceUnread() == 0; }));

    // Coins from the service: a message, unread, of its kind.
    const QJsonObject coins{{"user", service.phone}, {"amount", 15}, {"description", "活动奖励"}};
    ASSERT_TRUE(service.dev("POST", "/dev/earn/coins", QJsonDocument(coins).toJson(QJsonDocument::Compact)));
    vm.reload();
    ASSERT_TRUE(waitFor([&] { return isSettled(vm.loadState()) && items->rowCount() == 4; }));
    EXPECT_EQ(valueOf(items, 0, "kind").toString(), "祖尔玛币");
    EXPECT_TRUE(valueOf(items, 0, "unread").toBool());
    ASSERT_TRUE(waitFor([&] { return cellCount(mine) == 1; }));

    // Signed out, the cell counts nothing.
    QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();
    ASSERT_TRUE(waitFor([&] { return cellCount(mine) == 0; }));
}

// Replies the message client cannot use fail clearly; a bad entry is left out.
TEST(MessageCenter, UnreadableReplies)
{
    struct Row
    {
        const char *name;
        Json body;
        bool ok;
    };
    const Row counts[] = {
        {"count", Json{{"unreadCount", 4}}, true},
        {"missing", Json::object(), false},
        {"text", Json{{"unreadCount", "4"}}, false},
        {"negative", Json{{"unreadCount", -1}}, false},
        {"not an object", Json::array(), false},
    };
    for (const Row &row : counts)
        EXPECT_EQ(MessagesClient::unreadFrom(row.body).ok(), row.ok) << row.name;

    const Json page{{"total", 2},
                    {"resItems", Json::array({Json{{"messageId", "7"}, {"title", "好"}}, Json{{"title", "没有编号"}}})}};
    const auto read = MessagesClient::pageFrom(page);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.value().entries.size(), 1);
    EXPECT_EQ(read.value().entries[0]->title, "好");
    EXPECT_FALSE(MessagesClient::pageFrom(Json{{"resItems", "x"}}).ok());
}

// The clarity choices are the service's; the one chosen is kept in the
// settings file; a clarity the service does not offer is refused; a failed
// load offers "重新加载".
TEST(Settings, DefaultClarityFromTheServiceAndKept)
{
    PagesService service;
    REQUIRE_SERVICE(service);
    DefaultSettings defaults;
    QTemporaryDir cache;
    SettingsViewModel vm(cache.path(), nullptr);
    ASSERT_TRUE(waitFor([&] { return isSettled(vm.loadState()); }));
    ASSERT_EQ(vm.loadState()->status(), LoadState::Loaded);
    EXPECT_EQ(vm.clarityChoices(), (QStringList{"流畅", "标清", "高清", "超清"}));
    EXPECT_EQ(vm.defaultClarity(), "");

    vm.setDefaultClarity("超清");
    vm.setDefaultClarity("8K");
    EXPECT_EQ(vm.defaultClarity(), "超清");
    // Read back from the settings file.
    ClientSettings::instance().reload();
    EXPECT_EQ(ClientSettings::instance().defaultClarity(), "超清");

    service.fault(QString::fromLatin1(ClarityChoicesClient::kPath), {{"status", 500}});
    SettingsViewModel failing(cache.path(), nullptr);
    ASSERT_TRUE(waitFor([&] { return isSettled(failing.loadState()); }));
    EXPECT_EQ(failing.loadState()->status(), LoadState::Failed);
    EXPECT_FALSE(failing.loadState()->reason().isEmpty());
    service.clearFaults();
    failing.loadState()->retry();
    ASSERT_TRUE(waitFor([&] { return failing.loadState()->status() == LoadState::Loaded; }));
    EXPECT_EQ(failing.clarityChoices().size(), 4);
}

// Turned off in the settings, the next episode is not offered at the end of one.
TEST(Settings, AutoplayOffStopsTheNextEpisode)
{
    DefaultSettings defaults;
    QTemporaryDir cache;
    SettingsViewModel vm(cache.path(), nullptr);
    const EpisodeEnd end{0, 3, false, false};
    for (bool on : {false, true}) {
        vm.setAutoplayNext(on);
        NextEpisodeCountdown countdown;
        EXPECT_EQ(countdown.offer(end, QStringLiteral("第2集")), on) << on;
        EXPECT_EQ(countdown.isActive(), on) << on;
    }
}

// The cache's size on disk; "清除缓存" removes its files and keeps its
// folders (the disk cache made them once and writes into them).
TEST(Settings, ClearingTheCacheDropsItsSize)
{
    DefaultSettings defaults;
    QTemporaryDir cache;
    for (const char *name : {"data8/a/1.d", "data8/b/2.d", "prepared/3.d"}) {
        const QString path = cache.filePath(QString::fromLatin1(name));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    SettingsViewModel vm(cache.path(), nullptr);
    EXPECT_EQ(vm.cacheBytes(), 3 * 4096);
    EXPECT_EQ(vm.cacheText(), "12.0KB");
    vm.clearCache();
    EXPECT_EQ(vm.cacheBytes(), 0);
    EXPECT_TRUE(QDir(cache.filePath("prepared")).exists());
    EXPECT_TRUE(QDir(cache.filePath("data8/a")).isEmpty());
}

// The licences come from the list generated at build time: the shipped
// libraries, each with its licence; the local service's server is not
// shipped. A missing or broken list gives an empty one.
TEST(Settings, LicencesFromTheGeneratedList)
{
    DefaultSettings defaults;
    QTemporaryDir cache;
    SettingsViewModel vm(cache.path(), nullptr);
    auto *licences = vm.licences();
    ASSERT_GT(licences->rowCount(), 0);
    const QStringList packages = textsOf(licences, "packageName");
    for (const char *shipped : {"qt6-base-dev", "libmpv-dev", "libqrencode-dev", "libsqlite3-dev"})
        EXPECT_TRUE(packages.contains(QString::fromLatin1(shipped))) << shipped;
    EXPECT_FALSE(packages.contains("libcpp-httplib-dev"));
    const int mpv = int(packages.indexOf("libmpv-dev"));
    if (QFile::exists("/usr/share/doc/libmpv-dev/copyright")) {
        EXPECT_EQ(valueOf(licences, mpv, "name").toString(), "mpv");
        EXPECT_FALSE(valueOf(licences, mpv, "licence").toString().isEmpty());
    }

    EXPECT_TRUE(Licence::load(cache.filePath("missing.json")).isEmpty());
    QFile broken(cache.filePath("broken.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"package\": ");
    broken.close();
    EXPECT_TRUE(Licence::load(broken.fileName()).isEmpty());
}
