#pragma once

#include <QString>

// A folder of cached files: how much it takes on disk, and emptying it. The
// folders stay, so a cache that writes into them (its own subfolders
// made once) goes on.
class CacheFolder
{
public:
    explicit CacheFolder(QString path)
        : m_path(std::move(path))
    {
    }

    QString path() const { return m_path; }
    // Bytes of the files under the folder; 0 when it does not exist.
    qint64 bytes() const;
    // Removes every file under the folder; false when one stayed.
    bool clear() const;

private:
    QString m_path;
};
