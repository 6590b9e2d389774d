#pragma once

#include "network/CredentialStore.h"

#include <chrono>
#include <functional>
#include <vector>

namespace QKeychain {
class Job;
}

// Secrets in the system keychain (secret service, Keychain, Credential
// Manager). An operation that gets no answer within the time-out counts as
// "store unavailable".
//
// On Linux the keychain library probes for its backend with blocking D-Bus
// calls on the first job. Before that first job the session bus is asked,
// asynchronously, whether a secret service runs or can be started; without
// one every operation answers "unavailable" at once and the library is
// never called.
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
    enum class Presence { Unknown, Checking, Present, Absent };
    using JobFactory = std::function<QKeychain::Job *()>;

    QFuture<CredentialReply> run(JobFactory makeJob);
    QFuture<CredentialReply> start(QKeychain::Job *job);
    void checkPresence();
    void settlePresence(bool present);

    QString m_service;
    std::chrono::milliseconds m_timeout;
    Presence m_presence = Presence::Unknown;
    std::vector<std::function<void()>> m_waiting;
};
