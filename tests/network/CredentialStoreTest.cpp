#include "NetTestUtil.h"

#include "core/Async.h"
#include "network/FallbackCredentialStore.h"
#include "network/FileCredentialStore.h"
#include "network/KeychainCredentialStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

int fileMode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

const QString kKey = QStringLiteral("userinfo-token");

// A store whose backend never works, counting what was asked of it.
class BrokenStore : public CredentialStore
{
public:
    QFuture<CredentialReply> read(const QString &) override { return fail(); }
    QFuture<CredentialReply> write(const QString &, const QString &) override { return fail(); }
    QFuture<CredentialReply> remove(const QString &) override { return fail(); }
    int calls = 0;

private:
    QFuture<CredentialReply> fail()
    {
        ++calls;
        return async::ready(CredentialReply{false, {}});
    }
};

TEST(FileCredentialStore, RoundTripOwnerOnlyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nested/credentials.json"));
    FileCredentialStore store(path);

    EXPECT_EQ(waitForResult(store.read(kKey))->value, std::nullopt);
    ASSERT_TRUE(waitForResult(store.write(kKey, QStringLiteral("t-1")))->ok);
    ASSERT_TRUE(waitForResult(store.write(QStringLiteral("other"), QStringLiteral("o")))->ok);
    EXPECT_EQ(fileMode(path), 0600);

    FileCredentialStore reopened(path);
    EXPECT_EQ(waitForResult(reopened.read(kKey))->value, QStringLiteral("t-1"));
    ASSERT_TRUE(waitForResult(reopened.remove(kKey))->ok);
    EXPECT_EQ(waitForResult(store.read(kKey))->value, std::nullopt);
    EXPECT_EQ(waitForResult(store.read(QStringLiteral("other")))->value, QStringLiteral("o"));
}

TEST(FileCredentialStore, CorruptOrUnreadableFileMeansNothingStored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("credentials.json"));
    for (const QByteArray &content : {QByteArray("{\"userinfo-tok"), QByteArray("[1]"), QByteArray("{\"userinfo-token\":5}")}) {
        SCOPED_TRACE(content.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        FileCredentialStore store(path);
        const auto reply = waitForResult(store.read(kKey));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->value, std::nullopt);
    }
    FileCredentialStore store(path);
    ASSERT_TRUE(waitForResult(store.write(kKey, QStringLiteral("fresh")))->ok) << "writing replaces a corrupt file";
    EXPECT_EQ(waitForResult(store.read(kKey))->value, QStringLiteral("fresh"));

    // A folder where the file should be cannot be read or written.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    FileCredentialStore unusable(blocked);
    EXPECT_FALSE(waitForResult(unusable.read(kKey))->ok);
    EXPECT_FALSE(waitForResult(unusable.write(kKey, QStringLiteral("x")))->ok);
}

TEST(FallbackCredentialStore, SwitchesToTheFileAfterTheFirstFailure)
{
    QTemporaryDir dir;
    auto broken = std::make_unique<BrokenStore>();
    BrokenStore *primary = broken.get();
    FallbackCredentialStore store(std::move(broken),
                                  std::make_unique<FileCredentialStore>(dir.filePath(QStringLiteral("c.json"))));

    ASSERT_TRUE(waitForResult(store.write(kKey, QStringLiteral("t-2")))->ok);
    EXPECT_TRUE(store.usesFallback());
    EXPECT_EQ(waitForResult(store.read(kKey))->value, QStringLiteral("t-2"));
    EXPECT_EQ(primary->calls, 1) << "the failing backend is asked once";
}

// Headless machines have no secret service: the keychain must answer (or
// give up) quickly instead of hanging on D-Bus.
TEST(KeychainCredentialStore, AnswersWithinItsTimeOut)
{
    KeychainCredentialStore store(QStringLiteral("zurmatv-test"), std::chrono::milliseconds(1500));
    QElapsedTimer clock;
    clock.start();
    const auto reply = waitForResult(store.read(QStringLiteral("zurmatv-test-key")), 5000);
    ASSERT_TRUE(reply.has_value());
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(reply->value, std::nullopt);
}

} // namespace
