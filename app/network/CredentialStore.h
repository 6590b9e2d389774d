#pragma once

#include <QFuture>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// What a store answered: `ok` is false when the store itself could not be
// used (no secret service, unreadable file); `value` is set by reads that
// found the key.
struct CredentialReply
{
    bool ok = false;
    std::optional<QString> value;
};

// Asynchronous string storage for the signed-in user's secrets. Replies are
// delivered on the GUI thread; nothing blocks and no event loop is spun.
class CredentialStore : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QFuture<CredentialReply> read(const QString &key) = 0;
    virtual QFuture<CredentialReply> write(const QString &key, const QString &value) = 0;
    virtual QFuture<CredentialReply> remove(const QString &key) = 0;

    // The system keychain when a secret service answers, otherwise a file
    // readable by the user alone in the configuration folder.
    static std::shared_ptr<CredentialStore> createDefault();
};
