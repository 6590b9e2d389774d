#include "network/FallbackCredentialStore.h"

#include "core/Async.h"
#include "core/Logging.h"

#include <QPromise>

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
    return run([key](CredentialStore &store) { return store.read(key); });
}

QFuture<CredentialReply> FallbackCredentialStore::write(const QString &key, const QString &value)
{
    return run([key, value](CredentialStore &store) { return store.write(key, value); });
}

QFuture<CredentialReply> FallbackCredentialStore::remove(const QString &key)
{
    return run([key](CredentialStore &store) { return store.remove(key); });
}

QFuture<CredentialReply> FallbackCredentialStore::run(const Operation &operation)
{
    if (m_useFallback)
        return operation(*m_fallback);

    auto promise = std::make_shared<QPromise<CredentialReply>>();
    promise->start();
    auto settle = [promise](const CredentialReply &reply) {
        promise->addResult(reply);
        promise->finish();
    };
    async::then(operation(*m_primary), this, [this, operation, settle](const CredentialReply &reply) {
        if (reply.ok) {
            settle(reply);
            return;
        }
        if (!m_useFallback)
            qCInfo(lcSession) << "credential store: keychain unavailable, using the local file";
        m_useFallback = true;
        async::then(operation(*m_fallback), this, settle);
    });
    return promise->future();
}
