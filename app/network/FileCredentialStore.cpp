#include "network/FileCredentialStore.h"

#include "core/Async.h"
#include "core/Json.h"
#include "core/JsonText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the missing folders of `path` readable by the user alone.
bool makeOwnerOnlyPath(const QString &path)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    QString built;
    for (const QString &part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        built += QLatin1Char('/') + part;
        if (::mkdir(QFile::encodeName(built).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(absolute).isDir();
}

// Makes a finished rename survive a crash: the folder entry is on disk too.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileCredentialStore::FileCredentialStore(QString path, QObject *parent)
    : CredentialStore(parent)
    , m_path(std::move(path))
{
}

QString FileCredentialStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/zurmatv/credentials.json");
}

std::optional<FileCredentialStore::Entries> FileCredentialStore::load() const
{
    QFile file(m_path);
    if (!file.exists())
        return Entries();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const Json json = jsontext::parse(std::string_view(bytes.constData(), size_t(bytes.size()))).value_or(Json());
    Entries entries;
    if (!json.is_object())
        return entries; // corrupt: nothing stored
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it->is_string())
            entries.insert(QString::fromStdString(it.key()), toQString(*it));
    }
    return entries;
}

bool FileCredentialStore::save(const Entries &entries) const
{
    Json json = Json::object();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        json[it.key().toStdString()] = it.value().toStdString();

    const QString folder = QFileInfo(m_path).absolutePath();
    if (!makeOwnerOnlyPath(folder))
        return false;
    const QString temporary = m_path + QStringLiteral(".new");
    QFile::remove(temporary);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, kOwnerOnly))
        return false;
    const QByteArray bytes = QByteArray::fromStdString(json.dump());
    // On disk before the rename, so a crash cannot leave an empty file.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    if (!written || !file.setPermissions(kOwnerOnly)) {
        QFile::remove(temporary);
        return false;
    }
    // rename() replaces the old file in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_path).constData()) != 0)
        return false;
    syncFolder(folder);
    return true;
}

QFuture<CredentialReply> FileCredentialStore::read(const QString &key)
{
    const auto entries = load();
    if (!entries)
        return async::ready(CredentialReply{false, {}});
    const auto it = entries->constFind(key);
    return async::ready(CredentialReply{true, it == entries->cend() ? std::nullopt : std::optional(*it)});
}

QFuture<CredentialReply> FileCredentialStore::write(const QString &key, const QString &value)
{
    Entries entries = load().value_or(Entries());
    entries.insert(key, value);
    return async::ready(CredentialReply{save(entries), {}});
}

QFuture<CredentialReply> FileCredentialStore::remove(const QString &key)
{
    auto entries = load();
    if (!entries)
        return async::ready(CredentialReply{QFile::remove(m_path), {}});
    if (!entries->remove(key))
        return async::ready(CredentialReply{true, {}});
    return async::ready(CredentialReply{save(*entries), {}});
}

#include "moc_FileCredentialStore.cpp"
