#include "network/KeychainCredentialStore.h"

#include <QPromise>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

// Settles a promise once, from the job or from the time-out, whichever
// comes first.
struct PendingReply
{
    QPromise<CredentialReply> promise;
    bool settled = false;

    void settle(CredentialReply reply)
    {
        if (settled)
            return;
        settled = true;
        promise.addResult(std::move(reply));
        promise.finish();
    }
};

CredentialReply replyOf(QKeychain::Job *job)
{
    switch (job->error()) {
    case QKeychain::NoError:
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(job))
            return {true, read->textData()};
        return {true, {}};
    case QKeychain::EntryNotFound:
        return {true, {}};
    default:
        return {false, {}};
    }
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service, std::chrono::milliseconds timeout,
                                                 QObject *parent)
    : CredentialStore(parent)
    , m_service(std::move(service))
    , m_timeout(timeout)
{
}

QFuture<CredentialReply> KeychainCredentialStore::read(const QString &key)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    return run(job);
}

QFuture<CredentialReply> KeychainCredentialStore::write(const QString &key, const QString &value)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    return run(job);
}

QFuture<CredentialReply> KeychainCredentialStore::remove(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    return run(job);
}

QFuture<CredentialReply> KeychainCredentialStore::run(QKeychain::Job *job)
{
    auto pending = std::make_shared<PendingReply>();
    pending->promise.start();
    QFuture<CredentialReply> future = pending->promise.future();

    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    connect(job, &QKeychain::Job::finished, this,
            [pending](QKeychain::Job *done) { pending->settle(replyOf(done)); });
    QTimer::singleShot(m_timeout, this, [pending] { pending->settle({false, {}}); });
    job->start();
    return future;
}
