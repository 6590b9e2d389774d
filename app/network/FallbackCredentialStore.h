#pragma once

#include "network/CredentialStore.h"

#include <functional>

// The keychain first, a file where it cannot be used. Every operation asks
// the keychain again (a time-out is no lasting verdict), and the file only
// ever holds what the keychain could not take:
// - write: into the keychain, then the key leaves the file; when the
//   keychain fails, into the file.
// - read: the file's value when it has one (it is newer than any keychain
//   entry), else the keychain's.
// - remove: from both; when the keychain cannot be reached, the file keeps
//   an empty value for the key, so an older keychain entry cannot bring the
//   removed value back.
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

private:
    std::unique_ptr<CredentialStore> m_primary;
    std::unique_ptr<CredentialStore> m_fallback;
};
