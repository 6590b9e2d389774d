#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The permission bits of a file, or -1 when it cannot be read.
inline int fileMode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}
