/*
 * Checks the download index against real SQLite files in temporary folders. Records go in through
 * one DownloadIndex, then raw SQL or files written by hand change what lies on disk, and a fresh
 * DownloadIndex on the same folder loads the result. What the tests compare is therefore what
 * reached the disk, not what an open index remembers. Each test has its own folder, so no rows
 * pass from one to another.
 */
#include "downloads/DownloadIndex.h"
#include "support/FileMode.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The name becomes both the episode id and the file name, so two records in one index need
// different names. The id is left for insert to supply.
DownloadRecord sampleRecord(const QString &name)
{
    DownloadRecord record;
    record.programmeId = QStringLiteral("p1");
    record.programmeTitle = QStringLiteral("小熊的森林");
    record.cover = QStringLiteral("http://127.0.0.1/media/img/cover.png");
    record.episodeId = name;
    record.episodeTitle = QStringLiteral("第一课");
    record.episodeIndex = 1;
    record.clarity = QStringLiteral("HD");
    record.url = QStringLiteral("http://127.0.0.1:1/media/video/clip-a_HD.mp4");
    record.fileName = name + QStringLiteral(".mp4");
    // The file sizes in RowsFollowTheFilesOnDisk are measured against this total: 400 bytes is cut
    // short, 1000 is whole.
    record.totalBytes = 1000;
    record.state = DownloadState::Paused;
    record.vip = true;
    record.rightCheckedAt = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    return record;
}

// A failed ASSERT leaves only this helper, not the calling test. The file is closed on return, so
// the bytes are on disk before the caller loads.
void writeBytes(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

void execRaw(const QString &folder, const std::string &sql)
{
    // Without OPEN_CREATE a missing database throws here instead of being replaced by an empty
    // one.
    SQLite::Database db((folder + QStringLiteral("/downloads.db")).toStdString(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

} // namespace

TEST(DownloadIndexTest, KeepsItsFilesToTheUserAndWritesAhead)
{
    QTemporaryDir home;
    // Neither level of this path exists yet, so the index has to create the folder before its mode
    // can be checked.
    const QString folder = home.filePath(QStringLiteral("data/downloads"));
    DownloadIndex index(folder);
    ASSERT_TRUE(index.isOpen()) << index.error().toStdString();
    EXPECT_EQ(fileMode(folder), 0700);
    EXPECT_EQ(fileMode(folder + QStringLiteral("/downloads.db")), 0600);
    // WAL mode is kept in the database file itself, so a second connection can ask for it.
    SQLite::Database db((folder + QStringLiteral("/downloads.db")).toStdString(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "wal");

    // The expected record takes the id that insert returned; otherwise it could not equal the
    // loaded one.
    const DownloadRecord written = [&] {
        DownloadRecord r = sampleRecord(QStringLiteral("e1"));
        r.id = index.insert(r);
        return r;
    }();
    ASSERT_GT(written.id, 0);
    const QList<DownloadRecord> read = DownloadIndex(folder).load();
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first(), written);
}

TEST(DownloadIndexTest, AnUnreadableRowIsSkippedAndTheOthersStay)
{
    struct Row
    {
        const char *what;
        std::string assignment;
    };
    // Each assignment spoils one column of an otherwise good row. Raw SQL is needed because a
    // DownloadRecord cannot carry text for a size or an unknown state.
    const Row rows[] = {
        {"unknown state", "state = 'downloading'"},
        {"text for a size", "total_bytes = 'big'"},
        {"negative bytes", "received_bytes = -5"},
        {"path outside the folder", "file_name = '../../.profile'"},
        {"hidden file", "file_name = '.downloads.db'"},
        {"no file name", "file_name = ''"},
        {"local address", "url = 'file:///etc/passwd'"},
        {"vip flag not 0 or 1", "vip = 7"},
        {"title stored as bytes", "episode_title = X'0102'"},
    };
    QTemporaryDir home;
    DownloadIndex index(home.path());
    ASSERT_TRUE(index.isOpen());
    const qint64 first = index.insert(sampleRecord(QStringLiteral("a")));
    const qint64 last = index.insert(sampleRecord(QStringLiteral("b")));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const qint64 broken = index.insert(sampleRecord(QStringLiteral("broken")));
        execRaw(home.path(), "UPDATE downloads SET " + row.assignment + " WHERE id = " + std::to_string(broken));
        QList<qint64> ids;
        for (const DownloadRecord &r : DownloadIndex(home.path()).load())
            ids << r.id;
        // Comparing the whole list checks the order as well as the skipping: the good rows come
        // back as first, then last.
        EXPECT_EQ(ids, (QList<qint64>{first, last}));
        // Removing the spoilt row leaves the next pass with the two good ones and a single new
        // fault.
        index.remove(broken);
    }
}

TEST(DownloadIndexTest, RowsFollowTheFilesOnDisk)
{
    struct Row
    {
        const char *what;
        DownloadState stored;
        qint64 storedBytes;
        qint64 fileBytes;  // -1: no file
        qint64 partBytes;  // -1: no part
        DownloadState loaded;
        qint64 loadedBytes;
        bool fileKept;
    };
    // In "left running", 100 bytes were recorded but the part holds 300: the row loads as Queued
    // with 300, because the part's size wins over the stored count. A Done row keeps its state
    // only when the file has all 1000 bytes.
    const Row rows[] = {
        {"finished file missing", DownloadState::Done, 1000, -1, -1, DownloadState::Queued, 0, false},
        {"finished file cut short", DownloadState::Done, 1000, 400, -1, DownloadState::Queued, 0, false},
        {"finished file whole", DownloadState::Done, 1000, 1000, -1, DownloadState::Done, 1000, true},
        {"left running", DownloadState::Running, 100, -1, 300, DownloadState::Queued, 300, false},
        {"paused behind its part", DownloadState::Paused, 50, -1, 120, DownloadState::Paused, 120, false},
        {"failed, part gone", DownloadState::Failed, 500, -1, -1, DownloadState::Failed, 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir home;
        qint64 id = 0;
        QString file;
        {
            // This index is closed at the end of the block, before the files are laid out, so the
            // load below starts from the disk alone.
            DownloadIndex index(home.path());
            DownloadRecord record = sampleRecord(QStringLiteral("e"));
            record.state = row.stored;
            record.receivedBytes = row.storedBytes;
            id = index.insert(record);
            file = index.filePath(record);
        }
        if (row.fileBytes >= 0)
            writeBytes(file, row.fileBytes);
        if (row.partBytes >= 0)
            writeBytes(file + QStringLiteral(".part"), row.partBytes);
        const QList<DownloadRecord> loaded = DownloadIndex(home.path()).load();
        ASSERT_EQ(loaded.size(), 1);
        EXPECT_EQ(loaded.first().id, id);
        EXPECT_EQ(loaded.first().state, row.loaded);
        EXPECT_EQ(loaded.first().receivedBytes, row.loadedBytes);
        // The file cut to 400 bytes must be gone after the load, not merely marked as Queued.
        EXPECT_EQ(QFile::exists(file), row.fileKept);
        // Written back as loaded.
        SQLite::Database db((home.path() + QStringLiteral("/downloads.db")).toStdString(), SQLite::OPEN_READONLY);
        // No WHERE is needed: every pass has a new folder holding one row.
        SQLite::Statement stored(db, "SELECT state, received_bytes FROM downloads");
        ASSERT_TRUE(stored.executeStep());
        EXPECT_EQ(QString::fromStdString(stored.getColumn(0).getString()), downloadstate::name(row.loaded));
        EXPECT_EQ(stored.getColumn(1).getInt64(), row.loadedBytes);
    }
}
