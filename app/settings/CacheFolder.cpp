/*
 * Walks a folder tree file by file, either adding up sizes or deleting.
 */
#include "settings/CacheFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

qint64 CacheFolder::bytes() const
{
    qint64 total = 0;
    // Links are left out, so a link's target is not counted.
    QDirIterator files(m_path, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        total += files.fileInfo().size();
    }
    return total;
}

bool CacheFolder::clear() const
{
    bool all = true;
    QDirIterator files(m_path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    // remove stands before &&, so the walk goes on after a failure.
    while (files.hasNext())
        all = QFile::remove(files.next()) && all;
    return all;
}
