#include "QURONetworkUtilsObject.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace {

class CacheArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/quroNetworkCache";
        QDir(folder).removeRecursively();
    }
    void TearDown() override { QDir(folder).removeRecursively(); }

    QString folder;
};

TEST_F(CacheArchiveTest, WritesAndReadsBackOnTheGuiThread)
{
    const QVariantMap object{{"title", "小熊"}, {"episodes", QVariantList{1, 2, 3}}, {"vip", true}};
    std::optional<bool> written;
    QThread *doneThread = nullptr;
    QURONetworkUtilsObject::archiveObject(object, "detail_42", nullptr, [&](bool ok) {
        written = ok;
        doneThread = QThread::currentThread();
    });
    ASSERT_TRUE(waitFor([&] { return written.has_value(); }));
    EXPECT_TRUE(*written);
    EXPECT_EQ(doneThread, QCoreApplication::instance()->thread());
    EXPECT_TRUE(QFile::exists(folder + "/detail_42.data"));

    std::optional<QVariant> read;
    QURONetworkUtilsObject::unarchiveObject("detail_42", nullptr, [&](const QVariant &value) { read = value; });
    ASSERT_TRUE(waitFor([&] { return read.has_value(); }));
    EXPECT_EQ(read->toMap(), object);
}

TEST_F(CacheArchiveTest, BadNamesMissingAndCorruptArchives)
{
    struct Row
    {
        const char *name;
        bool writable;
    };
    const Row rows[] = {{"../escape", false}, {"a/b", false}, {".hidden", false}, {"", false}, {"ok", true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<bool> written;
        QURONetworkUtilsObject::archiveObject(QVariant(1), row.name, nullptr, [&](bool ok) { written = ok; });
        ASSERT_TRUE(waitFor([&] { return written.has_value(); }));
        EXPECT_EQ(*written, row.writable);
    }
    EXPECT_FALSE(QFile::exists(QFileInfo(folder + "/../escape.data").absoluteFilePath()));

    QFile corrupt(folder + "/corrupt.data");
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("\xff\xff\xff\xff not a stream");
    corrupt.close();
    for (const char *name : {"corrupt", "never-written"}) {
        SCOPED_TRACE(name);
        std::optional<QVariant> read;
        QURONetworkUtilsObject::unarchiveObject(name, nullptr, [&](const QVariant &value) { read = value; });
        ASSERT_TRUE(waitFor([&] { return read.has_value(); }));
        EXPECT_FALSE(read->isValid());
    }

    // A context that is gone drops the answer.
    auto context = std::make_unique<QObject>();
    bool called = false;
    QURONetworkUtilsObject::unarchiveObject("ok", context.get(), [&](const QVariant &) { called = true; });
    context.reset();
    runEventsFor(100ms);
    EXPECT_FALSE(called);
}

TEST(NetworkTimersTest, RepeatingAndCountDown)
{
    QObject owner;
    int ticks = 0;
    QTimer *repeating = QURONetworkUtilsObject::repeatingTimer(5ms, &owner, [&] { ++ticks; });
    ASSERT_TRUE(waitFor([&] { return ticks >= 3; }));
    repeating->stop();

    std::vector<int> left;
    QPointer<QTimer> countDown =
        QURONetworkUtilsObject::countDownTimer(3, &owner, [&](int n) { left.push_back(n); }, 5ms);
    ASSERT_TRUE(waitFor([&] { return countDown.isNull(); }));
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
}

TEST(NetworkProxyTest, ProxyFromTheEnvironment)
{
    const QByteArray saved = qgetenv("http_proxy");
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    EXPECT_FALSE(QURONetworkUtilsObject::hasSystemProxy("http://127.0.0.1:18080"));
    qputenv("http_proxy", "http://10.9.8.7:3128");
    EXPECT_TRUE(QURONetworkUtilsObject::hasSystemProxy("http://api.example.org"));
    if (saved.isEmpty())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", saved);
}

} // namespace
