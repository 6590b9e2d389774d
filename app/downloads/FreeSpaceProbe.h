#pragma once

#include <QString>

#include <functional>

// How many bytes the disk of a folder can still take. Reads the file system
// unless a reader is set (tests set one to stand for a full disk).
class FreeSpaceProbe
{
public:
    using Reader = std::function<qint64(const QString &folder)>;

    // What stays free beside a download: the disk is "full" below it.
    static constexpr qint64 kMargin = 64 * 1024 * 1024;

    qint64 available(const QString &folder) const;
    // True when `bytes` more fit in `folder` with the margin left over.
    bool fits(const QString &folder, qint64 bytes) const { return available(folder) - kMargin >= bytes; }
    void setReader(Reader reader) { m_reader = std::move(reader); }

private:
    Reader m_reader;
};
