#pragma once

#include "network/CredentialStore.h"

#include <functional>

// Uses `primary` while it answers; after its first failure every operation
// goes to `fallback` for the rest of the process.
class FallbackCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    FallbackCredentialStore(std::unique_ptr<CredentialStore> primary, std::unique_ptr<CredentialStore> fallback,
                            QObject *parent = nullptr);
    ~FallbackCredentialStore() override;

    QFuture<CredentialReply> read(const QString &key) override;
    QFuture<CredentialReply> write(const QString &key, const QString &value) override;
    QFuture<CredentialReply> remove(const QString &key) override;

    bool usesFallback() const { return m_useFallback; }

private:
    using Operation = std::function<QFuture<CredentialReply>(CredentialStore &)>;
    QFuture<CredentialReply> run(const Operation &operation);

    std::unique_ptr<CredentialStore> m_primary;
    std::unique_ptr<CredentialStore> m_fallback;
    bool m_useFallback = false;
};
