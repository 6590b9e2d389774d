#pragma once

#include <QString>

// A folder of cached files: how much it takes on disk, and emptying it. The
// folder itself stays, so whoever writes into it goes on.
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
    // Removes everything under the folder; false when something stayed.
    bool clear() const;

private:
    QString m_path;
};
