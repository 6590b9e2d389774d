/*
 * Loads and saves one JSON object per file and tells a missing file from a damaged one. A write
 * fills a temporary file that replaces the target on commit, so a reader finds either the old
 * content or the new.
 */
#include "PrivateJsonFile.h"

#include "WatchTimeLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

PrivateJsonFile::Contents PrivateJsonFile::load(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcWatchTime) << "unreadable parental file:" << path;
        return {State::Damaged, {}};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // An empty file fails to parse, and a valid top-level array is no object: both count as
    // damaged.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcWatchTime) << "damaged parental file:" << path;
        return {State::Damaged, {}};
    }
    return {State::Intact, document.object()};
}

bool PrivateJsonFile::write(const QString &path, const QJsonObject &object)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before the content goes in, so the temporary file is private by the time it holds data.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    // commit() also fails when the write before it failed, so that result needs no check of its
    // own.
    if (!file.commit()) {
        qCWarning(lcWatchTime) << "could not save" << path;
        return false;
    }
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
