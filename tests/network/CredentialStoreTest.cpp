/*
 * Exercises the credential stores through their future-based read, write and remove calls, waiting
 * for each answer before the next step. The file cases work in a QTemporaryDir, so they begin
 * without stored data. The fallback cases pair a real file store with an in-memory keychain that
 * can be switched off, and carry state between steps through a copied map and the file on disk.
 * The last case talks to the platform keychain and checks how long it takes.
 */
#include "support/WaitForResult.h"

#include "core/Async.h"
#include "network/FallbackCredentialStore.h"
#include "network/FileCredentialStore.h"
#include "network/KeychainCredentialStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "support/FileMode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

namespace {

// The corrupt-file samples below spell this key out inside their JSON, so a change here has to be
// made there as well.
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

// Two stores share one path. The removal made through `reopened` has to show in `store`, so a
// store may not answer reads from a copy it kept after its own write.
TEST(FileCredentialStore, RoundTripOwnerOnlyFile)
{
    QTemporaryDir dir;
    // The "nested" folder does not exist yet, so the first write has to create it.
    const QString path = dir.filePath(QStringLiteral("nested/credentials.json"));
    FileCredentialStore store(path);

    EXPECT_EQ(waitForResult(store.read(kKey))->value, std::nullopt);
    ASSERT_TRUE(waitForResult(store.write(kKey, QStringLiteral("t-1")))->ok);
    ASSERT_TRUE(waitForResult(store.write(QStringLiteral("other"), QStringLiteral("o")))->ok);
    // Checked after the second write, so the mode must also hold once an existing file has been
    // updated.
    EXPECT_EQ(fileMode(path), 0600);

    FileCredentialStore reopened(path);
    EXPECT_EQ(waitForResult(reopened.read(kKey))->value, QStringLiteral("t-1"));
    ASSERT_TRUE(waitForResult(reopened.remove(kKey))->ok);
    EXPECT_EQ(waitForResult(store.read(kKey))->value, std::nullopt);
    // Removing one key must leave the other entries of the file in place.
    EXPECT_EQ(waitForResult(store.read(QStringLiteral("other")))->value, QStringLiteral("o"));
}

TEST(FileCredentialStore, CorruptOrUnreadableFileMeansNothingStored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("credentials.json"));
    // Three kinds of damage: JSON cut off in the middle of a key, valid JSON that is no object,
    // and the right key holding a number instead of text.
    for (const QByteArray &content : {QByteArray("{\"userinfo-tok"), QByteArray("[1]"), QByteArray("{\"userinfo-token\":5}")}) {
        SCOPED_TRACE(content.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closing flushes Qt's write buffer; without it the store could read an empty file.
        file.close();
        FileCredentialStore store(path);
        const auto reply = waitForResult(store.read(kKey));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->value, std::nullopt);
    }
    // The file still holds the last sample, {"userinfo-token":5}, so this write starts from
    // content of the wrong type.
    FileCredentialStore store(path);
    ASSERT_TRUE(waitForResult(store.write(kKey, QStringLiteral("fresh")))->ok) << "writing replaces a corrupt file";
    EXPECT_EQ(waitForResult(store.read(kKey))->value, QStringLiteral("fresh"));

    // A folder where the file should be cannot be read or written.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    FileCredentialStore unusable(blocked);
    // Here `ok` itself is false. A caller can thus tell a store that failed from one that holds
    // nothing.
    EXPECT_FALSE(waitForResult(unusable.read(kKey))->ok);
    EXPECT_FALSE(waitForResult(unusable.write(kKey, QStringLiteral("x")))->ok);
}

// A keychain that can be taken down between operations.
class FakeKeychain : public CredentialStore
{
public:
    // A keychain that is down answers ok=false, while a working one without the key answers
    // ok=true and no value. The fallback cases depend on that difference.
    QFuture<CredentialReply> read(const QString &key) override
    {
        if (down)
            return async::ready(CredentialReply{false, {}});
        const auto it = entries.constFind(key);
        return async::ready(CredentialReply{true, it == entries.cend() ? std::nullopt : std::optional(*it)});
    }
    // While down, the map stays as it was: after a stored "t1", a failed write of "t2" leaves "t1"
    // behind as a stale entry.
    QFuture<CredentialReply> write(const QString &key, const QString &value) override
    {
        if (!down)
            entries.insert(key, value);
        return async::ready(CredentialReply{!down, {}});
    }
    // While up, removing an absent key still reports ok; while down, the old entry survives the
    // failed removal.
    QFuture<CredentialReply> remove(const QString &key) override
    {
        if (!down)
            entries.remove(key);
        return async::ready(CredentialReply{!down, {}});
    }

    bool down = false;
    // Public so that a test can copy the contents in and out between steps.
    QMap<QString, QString> entries;
};

// Each step runs on a fresh store over the same keychain and file, as
// successive starts of the program would.
TEST(FallbackCredentialStore, KeychainFailuresNeitherSignOutNorRestoreASession)
{
    struct Step
    {
        enum Op { Write, Remove, Read } op;
        bool keychainDown;
        const char *value; // written, or expected from a read (nullptr: nothing)
    };
    struct Scenario
    {
        const char *name;
        std::vector<Step> steps;
    };
    // In the second scenario the keychain keeps t1 while t2 is written during the outage, yet the
    // next read must give t2, so a successful keychain answer cannot simply be returned. In the
    // third, t1 is still in the keychain after the sign-out, so the removal has to be remembered
    // outside it, in the file.
    const Scenario scenarios[] = {
        {"keychain works", {{Step::Write, false, "t1"}, {Step::Read, false, "t1"}, {Step::Remove, false, nullptr},
                            {Step::Read, false, nullptr}}},
        {"written to the file while the keychain was down, read back once it is up",
         {{Step::Write, false, "t1"}, {Step::Write, true, "t2"}, {Step::Read, false, "t2"}, {Step::Read, true, "t2"}}},
        {"signed out while the keychain was down: its old token stays dead",
         {{Step::Write, false, "t1"}, {Step::Remove, true, nullptr}, {Step::Read, false, nullptr}}},
        {"a time-out is not permanent: the next write goes to the keychain",
         {{Step::Write, true, "t1"}, {Step::Write, false, "t2"}, {Step::Read, false, "t2"}}},
        {"signed in again after a sign-out the keychain missed",
         {{Step::Write, false, "t1"}, {Step::Remove, true, nullptr}, {Step::Write, false, "t3"}, {Step::Read, false, "t3"}}},
    };
    for (const Scenario &scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // The folder and `keychain` last for one scenario and the stores for one step, so only the
        // file and the map carry state forward.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("c.json"));
        FakeKeychain keychain;
        for (const Step &step : scenario.steps) {
            auto owned = std::make_unique<FakeKeychain>();
            // Taken before ownership moves into the store, because the entries are read back
            // through it after the step. It must not be used once `store` is gone.
            FakeKeychain *shared = owned.get();
            shared->entries = keychain.entries;
            shared->down = step.keychainDown;
            FallbackCredentialStore store(std::move(owned), std::make_unique<FileCredentialStore>(path));
            switch (step.op) {
            case Step::Write:
                EXPECT_TRUE(waitForResult(store.write(kKey, QString::fromUtf8(step.value)))->ok);
                break;
            case Step::Remove:
                // A sign-out must report success even with the keychain down.
                EXPECT_TRUE(waitForResult(store.remove(kKey))->ok);
                break;
            case Step::Read: {
                const auto reply = waitForResult(store.read(kKey));
                ASSERT_TRUE(reply);
                EXPECT_EQ(reply->value, step.value ? std::optional(QString::fromUtf8(step.value)) : std::nullopt);
                break;
            }
            }
            // Saves what this step left in the keychain for the next one; it has to happen before
            // `store` is destroyed at the end of the iteration.
            keychain.entries = shared->entries;
        }
    }
}

TEST(FallbackCredentialStore, AFileLeftByAnEarlierFallbackIsReadWhenTheKeychainHasNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.json"));
    // Written by a plain file store, so the file holds just the token and nothing a fallback store
    // might add to it.
    ASSERT_TRUE(waitForResult(FileCredentialStore(path).write(kKey, QStringLiteral("t-file")))->ok);
    // The new keychain is up and empty, so its read succeeds without a value; that answer must
    // still lead on to the file.
    FallbackCredentialStore store(std::make_unique<FakeKeychain>(), std::make_unique<FileCredentialStore>(path));
    EXPECT_EQ(waitForResult(store.read(kKey))->value, QStringLiteral("t-file"));
}

TEST(FileCredentialStore, FoldersAreOwnerOnlyWhateverTheUmask)
{
    QTemporaryDir dir;
    // Under umask 022 a folder created with the usual 0777 would end up as 0755, so the 0700
    // expected below has to be set by the store itself.
    const mode_t previous = ::umask(022);
    FileCredentialStore store(dir.filePath(QStringLiteral("a/b/credentials.json")));
    // Kept in a variable instead of asserted here: the umask belongs to the whole process, and a
    // failing ASSERT would return before it is put back.
    const bool written = waitForResult(store.write(kKey, QStringLiteral("t")))->ok;
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(fileMode(dir.filePath(QStringLiteral("a"))), 0700);
    EXPECT_EQ(fileMode(dir.filePath(QStringLiteral("a/b"))), 0700);
    // No temporary copy holding the token may stay beside the finished file.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a/b/credentials.json.new"))));
}

// Headless machines have no secret service: the keychain must answer (or
// give up) quickly instead of hanging on D-Bus.
TEST(KeychainCredentialStore, AnswersWithinItsTimeOut)
{
    KeychainCredentialStore store(QStringLiteral("zurmatv-test"), std::chrono::milliseconds(1500));
    QElapsedTimer clock;
    clock.start();
    const auto pending = store.read(QStringLiteral("zurmatv-test-key"));
    // The 100 ms bound lies far below the store's 1500 ms time-out, so a read that waited for the
    // backend before returning its future would be caught.
    EXPECT_LT(clock.elapsed(), 100) << "the first call blocked the calling thread";
    // Waits longer than the 3000 ms allowed below, so an answer after 4 seconds is reported as
    // slow and not as missing.
    const auto reply = waitForResult(pending, 5000);
    ASSERT_TRUE(reply.has_value());
    EXPECT_LT(clock.elapsed(), 3000);
    // `ok` is left unchecked, so the test accepts both a keychain that has no such key and one
    // that gave up.
    EXPECT_EQ(reply->value, std::nullopt);
}

} // namespace
