/*
 * Checks where a parental seal is read from and written to, with a fake keychain in memory and a
 * real file in a temporary folder. Each case prepares both places first, then hands the keychain
 * to the store and works through the store alone. Reads answer through a callback, so a helper
 * waits for the reply. The limit stored in a seal serves as its marker, telling which place an
 * answer came from.
 */
#include "parental/KeychainSealStore.h"

#include "core/Async.h"
#include "network/CredentialStore.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// A keychain that is down, empty, or holds one value.
class FakeKeychain : public CredentialStore
{
public:
    // Down and empty both yield no text; only the reply's first field, false when down, tells them
    // apart.
    bool down = false;
    std::optional<QString> value;

    QFuture<CredentialReply> read(const QString &) override { return async::ready(CredentialReply{!down, down ? std::nullopt : value}); }
    QFuture<CredentialReply> write(const QString &, const QString &text) override
    {
        // A write while down leaves the value unset, which the write test relies on.
        if (!down)
            value = text;
        return async::ready(CredentialReply{!down, {}});
    }
    QFuture<CredentialReply> remove(const QString &) override { return async::ready(CredentialReply{!down, {}}); }
};

QString sealWithLimit(int minutes)
{
    return ParentalSeal{{{"limitMinutes", minutes}}, false}.toText();
}

SealReply readFrom(SealStore &store)
{
    std::optional<SealReply> reply;
    store.read([&](const SealReply &answer) { reply = answer; });
    // If no reply comes, this fails the test and the default reply below keeps the caller running.
    EXPECT_TRUE(waitFor([&] { return reply.has_value(); }));
    return reply.value_or(SealReply{});
}
} // namespace

// The keychain's seal wins over the data folder's copy; without a keychain
// the copy answers; a damaged copy with nothing good in the keychain is
// unreadable (the guard then holds playback), never "off".
TEST(KeychainSealStore, KeychainFirstThenTheFile)
{
    enum class Keychain { Down, Empty, Sealed30, Garbage };
    enum class Mirror { Missing, Sealed45, Garbage };
    struct Row
    {
        Keychain keychain;
        Mirror mirror;
        bool ok;
        int limit; // -1: no seal
    };
    // Limits 30 and 45 differ so the result names its source: with both sealed, 30 proves the
    // keychain won. A missing file is fine beside an empty keychain, but not beside a garbage one.
    const Row rows[] = {
        {Keychain::Sealed30, Mirror::Sealed45, true, 30}, {Keychain::Sealed30, Mirror::Garbage, true, 30},
        {Keychain::Empty, Mirror::Missing, true, -1},     {Keychain::Empty, Mirror::Sealed45, true, 45},
        {Keychain::Empty, Mirror::Garbage, false, -1},    {Keychain::Down, Mirror::Missing, true, -1},
        {Keychain::Down, Mirror::Sealed45, true, 45},     {Keychain::Down, Mirror::Garbage, false, -1},
        {Keychain::Garbage, Mirror::Missing, false, -1},  {Keychain::Garbage, Mirror::Sealed45, true, 45},
    };
    for (const Row &row : rows) {
        // Values print as enum positions: "keychain 2, file 1" is Sealed30 with Sealed45.
        SCOPED_TRACE(testing::Message() << "keychain " << int(row.keychain) << ", file " << int(row.mirror));
        QTemporaryDir dir;
        const QString mirrorPath = dir.filePath("parental-seal.json");
        auto keychain = std::make_unique<FakeKeychain>();
        keychain->down = row.keychain == Keychain::Down;
        if (row.keychain == Keychain::Sealed30)
            keychain->value = sealWithLimit(30);
        if (row.keychain == Keychain::Garbage)
            keychain->value = QStringLiteral("{\"settings\":");
        if (row.mirror != Mirror::Missing) {
            QFile file(mirrorPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // "[]" parses as JSON but is an array, not an object.
            file.write(row.mirror == Mirror::Garbage ? QByteArray("[]") : sealWithLimit(45).toUtf8());
        }
        KeychainSealStore store(std::move(keychain), mirrorPath);
        const SealReply reply = readFrom(store);
        EXPECT_EQ(reply.ok, row.ok);
        // -1 keeps "no seal" distinct from a seal whose limit is 0.
        EXPECT_EQ(reply.seal ? reply.seal->settings.value("limitMinutes").toInt() : -1, row.limit);
    }
}

// A write reaches both places, or the file alone when the keychain is down.
TEST(KeychainSealStore, WritesKeychainAndFile)
{
    for (const bool down : {false, true}) {
        SCOPED_TRACE(down ? "keychain down" : "keychain up");
        QTemporaryDir dir;
        auto keychain = std::make_unique<FakeKeychain>();
        keychain->down = down;
        // Taken before the move, which empties the unique_ptr; usable only while the store keeps
        // the keychain alive.
        FakeKeychain *seen = keychain.get();
        KeychainSealStore store(std::move(keychain), dir.filePath("parental-seal.json"));
        store.write(*ParentalSeal::fromText(sealWithLimit(60)));
        // When down, no value will ever arrive, so the wait ends at once.
        EXPECT_TRUE(waitFor([&] { return down || seen->value.has_value(); }));
        EXPECT_EQ(seen->value.has_value(), !down);
        // A separate file store on the same path shows what reached the file, whatever the
        // keychain holds.
        const SealReply copy = FileSealStore(dir.filePath("parental-seal.json")).readNow();
        ASSERT_TRUE(copy.seal.has_value());
        EXPECT_EQ(copy.seal->settings.value("limitMinutes").toInt(), 60);
    }
}
