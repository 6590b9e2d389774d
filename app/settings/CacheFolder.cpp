#include "settings/CacheFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

qint64 CacheFolder::bytes() const
{
    qint64 total = 0;
    QDirIterator files(m_path, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        total += files.fileInfo().size();
    }
    return total;
}

bool CacheFolder::clear() const
{
    QDir folder(m_path);
    if (!folder.exists())
        return true;
    bool all = true;
    const auto entries = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &entry : entries) {
        const bool gone = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                             : QFile::remove(entry.filePath());
        all = all && gone;
    }
    return all;
}
