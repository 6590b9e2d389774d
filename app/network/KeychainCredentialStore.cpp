/*
 * Runs each credential operation as a keychain job and answers through a future. read(), write()
 * and remove() only describe their job as a factory; run() starts it, refuses it or queues it,
 * depending on whether a secret service is known to exist. The first operation triggers that
 * check, and settlePresence() sends the queue through run() again. start() then races the job
 * against a timer, and the first to finish settles the reply.
 */
#include "network/KeychainCredentialStore.h"

#include "core/Logging.h"

#include <QPromise>
#include <QTimer>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// Settles a promise once, from the job or from the time-out, whichever
// comes first.
struct PendingReply
{
    QPromise<CredentialReply> promise;
    bool settled = false;

    void settle(CredentialReply reply)
    {
        // A late second call must stop here: the promise is already finished and takes no further
        // result.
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
        // Only a read job carries text; write and delete jobs fall through to success with an
        // empty value.
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(job))
            return {true, read->textData()};
        return {true, {}};
    // A missing key is a successful answer with no value, so reading an unknown key and removing
    // one twice both reply true.
    case QKeychain::EntryNotFound:
        return {true, {}};
    default:
        return {false, {}};
    }
}

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
// Bus names of the secret services the keychain library talks to.
bool namesASecretService(const QStringList &names)
{
    for (const QString &name : names) {
        // The prefix match covers numbered names such as "org.kde.kwalletd5" and
        // "org.kde.kwalletd6".
        if (name == QLatin1String("org.freedesktop.secrets") || name.startsWith(QLatin1String("org.kde.kwalletd")))
            return true;
    }
    return false;
}
#endif

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service, std::chrono::milliseconds timeout,
                                                 QObject *parent)
    : CredentialStore(parent)
    , m_service(std::move(service))
    , m_timeout(timeout)
{
#if !defined(Q_OS_LINUX) || defined(Q_OS_ANDROID)
    // No session bus to ask on these platforms, so run() starts jobs directly and checkPresence()
    // is not reached.
    m_presence = Presence::Present;
#endif
}

QFuture<CredentialReply> KeychainCredentialStore::read(const QString &key)
{
    // The factory copies the service name and key because it may run long after this call has
    // returned, once the presence check has settled.
    return run([service = m_service, key] {
        auto *job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        return job;
    });
}

QFuture<CredentialReply> KeychainCredentialStore::write(const QString &key, const QString &value)
{
    return run([service = m_service, key, value] {
        auto *job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(value);
        return job;
    });
}

QFuture<CredentialReply> KeychainCredentialStore::remove(const QString &key)
{
    return run([service = m_service, key] {
        auto *job = new QKeychain::DeletePasswordJob(service);
        job->setKey(key);
        return job;
    });
}

// Takes a factory instead of a job so that no library object is created before the presence is
// known, nor at all when it is Absent.
QFuture<CredentialReply> KeychainCredentialStore::run(JobFactory makeJob)
{
    switch (m_presence) {
    case Presence::Present:
        return start(makeJob());
    case Presence::Absent: {
        QPromise<CredentialReply> promise;
        promise.start();
        promise.addResult(CredentialReply{false, {}});
        promise.finish();
        return promise.future();
    }
    case Presence::Unknown:
    case Presence::Checking:
        break;
    }
    auto promise = std::make_shared<QPromise<CredentialReply>>();
    promise->start();
    // Calling run() again is enough: by then the presence is Present or Absent, so the operation
    // is started or refused and cannot be queued twice. The inner future's reply is passed on to
    // the promise the caller already holds.
    m_waiting.push_back([this, promise, makeJob = std::move(makeJob)] {
        QFuture<CredentialReply> started = run(makeJob);
        started.then(QtFuture::Launch::Sync, [promise](const CredentialReply &reply) {
            promise->addResult(reply);
            promise->finish();
        });
    });
    // Only the first operation starts the check; those arriving while it is Checking just join the
    // queue.
    if (m_presence == Presence::Unknown)
        checkPresence();
    return promise->future();
}

void KeychainCredentialStore::checkPresence()
{
    m_presence = Presence::Checking;
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Settled from the event loop, so run() returns its future before the queue resumes, just
        // as with a real bus answer.
        QTimer::singleShot(0, this, [this] { settlePresence(false); });
        return;
    }
    // Running services, and those the bus would start on the first call.
    auto remaining = std::make_shared<int>(2);
    // Shared by both callbacks, which can arrive in either order.
    auto found = std::make_shared<bool>(false);
    for (const char *method : {"ListNames", "ListActivatableNames"}) {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QString::fromLatin1(method));
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, int(m_timeout.count())), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, remaining, found](QDBusPendingCallWatcher *done) {
                    done->deleteLater();
                    const QDBusPendingReply<QStringList> names = *done;
                    // A failed or timed-out call counts as a list without a secret service; the
                    // other list can still find one.
                    if (names.isValid() && namesASecretService(names.value()))
                        *found = true;
                    // Decides only after both answers: remaining goes from 2 to 1 to 0, even if
                    // the first list already had a match.
                    if (--*remaining == 0)
                        settlePresence(*found);
                });
    }
#endif
}

void KeychainCredentialStore::settlePresence(bool present)
{
    // Set before the queue resumes, because each resumed run() branches on it.
    m_presence = present ? Presence::Present : Presence::Absent;
    if (!present)
        qCInfo(lcSession) << "credential store: no secret service on the session bus";
    // The queue is emptied before it is walked, so the loop does not depend on a member that
    // resumed operations could reach.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto &resume : waiting)
        resume();
}

QFuture<CredentialReply> KeychainCredentialStore::start(QKeychain::Job *job)
{
    // Held by both handlers below, so it outlives this call and whichever handler comes second
    // still finds it.
    auto pending = std::make_shared<PendingReply>();
    pending->promise.start();
    QFuture<CredentialReply> future = pending->promise.future();

    // The job deletes itself after finishing, so the timer's handler captures only the pending
    // reply and not the job.
    job->setAutoDelete(true);
    // Without a secure backend the job must fail, not store the secret in plain settings.
    job->setInsecureFallback(false);
    connect(job, &QKeychain::Job::finished, this,
            [pending](QKeychain::Job *done) { pending->settle(replyOf(done)); });
    // The clock starts with the job, so time spent queued for the presence check is not counted.
    // With 3 s, a job answering after 4 s has already been reported as unavailable and its answer
    // is dropped.
    QTimer::singleShot(m_timeout, this, [pending] { pending->settle({false, {}}); });
    job->start();
    return future;
}

#include "moc_KeychainCredentialStore.cpp"
