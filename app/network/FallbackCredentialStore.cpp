#include "network/FallbackCredentialStore.h"

#include "core/Async.h"
#include "core/Logging.h"

#include <QPromise>

namespace {

using Promise = std::shared_ptr<QPromise<CredentialReply>>;

Promise startPromise()
{
    auto promise = std::make_shared<QPromise<CredentialReply>>();
    promise->start();
    return promise;
}

void settle(const Promise &promise, CredentialReply reply)
{
    promise->addResult(std::move(reply));
    promise->finish();
}

} // namespace

FallbackCredentialStore::FallbackCredentialStore(std::unique_ptr<CredentialStore> primary,
                                                 std::unique_ptr<CredentialStore> fallback, QObject *parent)
    : CredentialStore(parent)
    , m_primary(std::move(primary))
    , m_fallback(std::move(fallback))
{
}

FallbackCredentialStore::~FallbackCredentialStore() = default;

QFuture<CredentialReply> FallbackCredentialStore::read(const QString &key)
{
    auto promise = startPromise();
    async::then(m_fallback->read(key), this, [this, key, promise](const CredentialReply &file) {
        if (file.ok && file.value) {
            // An empty value marks a removal the keychain did not get.
            settle(promise, {true, file.value->isEmpty() ? std::nullopt : file.value});
            return;
        }
        async::then(m_primary->read(key), this, [promise, file](const CredentialReply &keychain) {
            settle(promise, {keychain.ok || file.ok, keychain.value});
        });
    });
    return promise->future();
}

QFuture<CredentialReply> FallbackCredentialStore::write(const QString &key, const QString &value)
{
    auto promise = startPromise();
    async::then(m_primary->write(key, value), this, [this, key, value, promise](const CredentialReply &keychain) {
        if (keychain.ok) {
            async::then(m_fallback->remove(key), this, [promise](const CredentialReply &file) {
                if (!file.ok)
                    qCWarning(lcSession) << "credential store: the local file could not be cleared";
                settle(promise, {true, {}});
            });
            return;
        }
        qCInfo(lcSession) << "credential store: keychain unavailable, using the local file";
        async::then(m_fallback->write(key, value), this,
                    [promise](const CredentialReply &file) { settle(promise, {file.ok, {}}); });
    });
    return promise->future();
}

QFuture<CredentialReply> FallbackCredentialStore::remove(const QString &key)
{
    auto promise = startPromise();
    async::then(m_primary->remove(key), this, [this, key, promise](const CredentialReply &keychain) {
        auto fileStep = keychain.ok ? m_fallback->remove(key) : m_fallback->write(key, QString());
        async::then(fileStep, this, [promise](const CredentialReply &file) { settle(promise, {file.ok, {}}); });
    });
    return promise->future();
}

#include "moc_FallbackCredentialStore.cpp"
