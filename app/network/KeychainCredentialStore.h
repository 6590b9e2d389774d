#pragma once

#include "network/CredentialStore.h"

#include <chrono>

namespace QKeychain {
class Job;
}

// Secrets in the system keychain (secret service, Keychain, Credential
// Manager). An operation that gets no answer within the time-out counts as
// "store unavailable".
class KeychainCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    explicit KeychainCredentialStore(QString service, std::chrono::milliseconds timeout = std::chrono::seconds(3),
                                     QObject *parent = nullptr);

    QFuture<CredentialReply> read(const QString &key) override;
    QFuture<CredentialReply> write(const QString &key, const QString &value) override;
    QFuture<CredentialReply> remove(const QString &key) override;

private:
    QFuture<CredentialReply> run(QKeychain::Job *job);

    QString m_service;
    std::chrono::milliseconds m_timeout;
};
