#pragma once

#include "downloads/DownloadRecord.h"

#include <QList>
#include <QString>

#include <memory>

namespace SQLite {
class Database;
}

// The list of downloads, kept in SQLite (write-ahead log) in the downloads
// folder: the folder readable by the user alone (0700), the index file too
// (0600). A row that cannot be read is skipped and logged; the others stay.
class DownloadIndex
{
public:
    // Opens (creating when missing) the index in `folder`.
    explicit DownloadIndex(QString folder);
    ~DownloadIndex();
    DownloadIndex(const DownloadIndex &) = delete;
    DownloadIndex &operator=(const DownloadIndex &) = delete;

    // The application's data folder + "/downloads".
    static QString defaultFolder();
    static QString indexFileName() { return QStringLiteral("downloads.db"); }

    // Only http and https addresses are kept.
    static bool isAcceptedUrl(const QString &url);

    bool isOpen() const { return m_db != nullptr; }
    // Why the index could not be opened.
    QString error() const { return m_error; }
    QString folder() const { return m_folder; }
    // Where a record's file lives, and its part while it is received.
    QString filePath(const DownloadRecord &record) const;
    QString partPath(const DownloadRecord &record) const { return filePath(record) + QStringLiteral(".part"); }

    // The readable rows, checked against the files on disk: a finished file
    // that is missing or of the wrong size is queued again, an unfinished
    // row takes the size of its part, and a row left running is queued.
    // Changed rows are written back.
    QList<DownloadRecord> load();
    // Adds `record` and returns its id (0 when it could not be written).
    qint64 insert(const DownloadRecord &record);
    bool update(const DownloadRecord &record);
    bool remove(qint64 id);
    // Brings one row in line with the files on disk; true when it changed.
    bool reconcile(DownloadRecord &record) const;

private:
    bool open();

    QString m_folder;
    QString m_error;
    std::unique_ptr<SQLite::Database> m_db;
};
