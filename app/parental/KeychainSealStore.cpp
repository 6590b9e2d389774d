/*
 * Keeps one seal in two places, the keychain and a mirror file. Writing goes to the file first and
 * then to the keychain, whose reply arrives later. Reading waits for the keychain's reply, then
 * consults the file, and hands the callback a single answer drawn from both.
 */
#include "parental/KeychainSealStore.h"

#include "core/Async.h"
#include "network/KeychainCredentialStore.h"

#include "ParentalGuard.h"
#include "WatchTimeLogging.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// These two names locate the stored entry; after a change to either, a seal saved earlier would no
// longer be found.
const QString kService = QStringLiteral("zurmatv");
const QString kKey = QStringLiteral("parental-seal");
} // namespace

KeychainSealStore::KeychainSealStore(std::unique_ptr<CredentialStore> keychain, QString mirrorPath, QObject *parent)
    : SealStore(parent)
    , m_keychain(std::move(keychain))
    , m_mirror(std::move(mirrorPath))
{
}

// Defined here because deleting through the unique_ptr needs the full CredentialStore type, which
// the header only forward-declares.
KeychainSealStore::~KeychainSealStore() = default;

void KeychainSealStore::installFor(ParentalGuard &guard)
{
    if (!guard.usesDefaultFolder())
        return;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    guard.attachSeal(std::make_shared<KeychainSealStore>(std::make_unique<KeychainCredentialStore>(kService),
                                                         QDir(data).filePath(QStringLiteral("parental-seal.json"))));
}

// A seal in the keychain decides; a damaged one counts only when the file
// holds a good one; otherwise (no entry, no keychain) the file answers.
void KeychainSealStore::read(ReadDone done)
{
    async::then(m_keychain->read(kKey), this, [this, done = std::move(done)](const CredentialReply &keychain) {
        const SealReply mirror = m_mirror.readNow();
        // A failed request and a successful one without an entry are treated alike: the file's
        // reply goes on unchanged, with its own ok flag.
        if (!keychain.ok || !keychain.value) {
            done(mirror);
            return;
        }
        if (std::optional<ParentalSeal> seal = ParentalSeal::fromText(*keychain.value)) {
            done({true, seal});
            return;
        }
        qCWarning(lcWatchTime) << "the keychain's parental seal is damaged";
        // Here ok depends on the file holding a seal. A damaged entry without a good file thus
        // reads as a failure, not as "no seal was ever set".
        done({mirror.seal.has_value(), mirror.seal});
    });
}

void KeychainSealStore::write(const ParentalSeal &seal)
{
    m_mirror.write(seal);
    async::then(m_keychain->write(kKey, seal.toText()), this, [](const CredentialReply &reply) {
        if (!reply.ok)
            qCInfo(lcWatchTime) << "no keychain for the parental seal; kept in the data folder only";
    });
}

#include "moc_KeychainSealStore.cpp"
