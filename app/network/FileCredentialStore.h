#pragma once

#include "network/CredentialStore.h"

#include <QMap>

// Secrets in one JSON object file, created with mode 0600 in folders created
// with mode 0700. A corrupt file reads as empty; writing replaces it with a
// file synced to disk before it takes the old one's place.
class FileCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    explicit FileCredentialStore(QString path, QObject *parent = nullptr);

    // <config folder>/credentials.json
    static QString defaultPath();

    QFuture<CredentialReply> read(const QString &key) override;
    QFuture<CredentialReply> write(const QString &key, const QString &value) override;
    QFuture<CredentialReply> remove(const QString &key) override;

    QString path() const { return m_path; }

private:
    using Entries = QMap<QString, QString>;
    // Nothing when the file exists but cannot be read.
    std::optional<Entries> load() const;
    bool save(const Entries &entries) const;

    QString m_path;
};
