/*
 * Keeps download records in one SQLite table and squares them with the files in the folder. The
 * kColumns table drives the SQL text, the binding and the reading, so these agree on the order of
 * columns. The constructor prepares folder and file, then opens the database; when that fails m_db
 * stays null and the later calls return empty, 0 or false. load() reads and checks the rows first,
 * then reconciles each with the disk and writes back those that changed. SQLite exceptions are
 * caught and logged here, so callers see only return values.
 */
#include "downloads/DownloadIndex.h"

#include "downloads/DownloadLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Reader = bool (*)(DownloadRecord &, const SQLite::Column &);
using Writer = void (*)(const DownloadRecord &, SQLite::Statement &, int);

// One column of the index: its name, its SQLite type, how it is read and
// bound. Every column but the id is written.
struct IndexColumn
{
    const char *column;
    int type;
    // False for a value outside the accepted range, which makes readRow() refuse the whole row.
    Reader read;
    // Null for the id, so loops that write start at index 1.
    Writer write;
};

// M is a pointer to a member, so each use yields a plain function that fits Reader without any
// captured state.
template <auto M>
bool readText(DownloadRecord &r, const SQLite::Column &c)
{
    r.*M = QString::fromUtf8(c.getText());
    return true;
}
template <auto M>
void writeText(const DownloadRecord &r, SQLite::Statement &s, int i)
{
    s.bind(i, (r.*M).toStdString());
}
template <auto M>
bool readCount(DownloadRecord &r, const SQLite::Column &c)
{
    r.*M = c.getInt64();
    // Sizes and ids are never negative; such a row is refused.
    return r.*M >= 0;
}
template <auto M>
void writeCount(const DownloadRecord &r, SQLite::Statement &s, int i)
{
    // qint64 is long long, which on 64-bit Linux is a different type from int64_t; the cast picks
    // the matching bind overload.
    s.bind(i, static_cast<int64_t>(r.*M));
}

bool readIndex(DownloadRecord &r, const SQLite::Column &c)
{
    r.episodeIndex = c.getInt();
    return r.episodeIndex >= 0;
}
bool readState(DownloadRecord &r, const SQLite::Column &c)
{
    const auto state = downloadstate::fromName(QString::fromUtf8(c.getText()));
    // The fallback only fills the field: an unknown name still returns false, so the row is
    // skipped and not loaded as failed.
    r.state = state.value_or(DownloadState::Failed);
    return state.has_value();
}
bool readVip(DownloadRecord &r, const SQLite::Column &c)
{
    r.vip = c.getInt64() != 0;
    // Other numbers would read as true, but they are refused as damage.
    return c.getInt64() == 0 || c.getInt64() == 1;
}
bool readCheckedAt(DownloadRecord &r, const SQLite::Column &c)
{
    const qint64 ms = c.getInt64();
    // 0 stands for no date and gives an invalid QDateTime, the counterpart of what the writer
    // stores.
    r.rightCheckedAt = ms > 0 ? QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC) : QDateTime();
    return ms >= 0;
}

// The order is a contract: the id comes first, and an entry's position is both its result column
// in load() and, from 1 on, its parameter number in INSERT and UPDATE. A new entry also needs its
// column in kSchema.
const std::array kColumns{
    IndexColumn{"id", SQLite::INTEGER, &readCount<&DownloadRecord::id>, nullptr},
    IndexColumn{"programme_id", SQLite::TEXT, &readText<&DownloadRecord::programmeId>, &writeText<&DownloadRecord::programmeId>},
    IndexColumn{"programme_title", SQLite::TEXT, &readText<&DownloadRecord::programmeTitle>, &writeText<&DownloadRecord::programmeTitle>},
    IndexColumn{"cover", SQLite::TEXT, &readText<&DownloadRecord::cover>, &writeText<&DownloadRecord::cover>},
    IndexColumn{"episode_id", SQLite::TEXT, &readText<&DownloadRecord::episodeId>, &writeText<&DownloadRecord::episodeId>},
    IndexColumn{"episode_title", SQLite::TEXT, &readText<&DownloadRecord::episodeTitle>, &writeText<&DownloadRecord::episodeTitle>},
    IndexColumn{"episode_index", SQLite::INTEGER, &readIndex,
          [](const DownloadRecord &r, SQLite::Statement &s, int i) { s.bind(i, r.episodeIndex); }},
    IndexColumn{"clarity", SQLite::TEXT, &readText<&DownloadRecord::clarity>, &writeText<&DownloadRecord::clarity>},
    IndexColumn{"url", SQLite::TEXT, &readText<&DownloadRecord::url>, &writeText<&DownloadRecord::url>},
    IndexColumn{"file_name", SQLite::TEXT, &readText<&DownloadRecord::fileName>, &writeText<&DownloadRecord::fileName>},
    IndexColumn{"total_bytes", SQLite::INTEGER, &readCount<&DownloadRecord::totalBytes>, &writeCount<&DownloadRecord::totalBytes>},
    IndexColumn{"received_bytes", SQLite::INTEGER, &readCount<&DownloadRecord::receivedBytes>, &writeCount<&DownloadRecord::receivedBytes>},
    IndexColumn{"etag", SQLite::TEXT, &readText<&DownloadRecord::etag>, &writeText<&DownloadRecord::etag>},
    IndexColumn{"state", SQLite::TEXT, &readState,
          [](const DownloadRecord &r, SQLite::Statement &s, int i) { s.bind(i, downloadstate::name(r.state).toStdString()); }},
    IndexColumn{"reason", SQLite::TEXT, &readText<&DownloadRecord::reason>, &writeText<&DownloadRecord::reason>},
    IndexColumn{"vip", SQLite::INTEGER, &readVip,
          [](const DownloadRecord &r, SQLite::Statement &s, int i) { s.bind(i, r.vip ? 1 : 0); }},
    IndexColumn{"right_checked_at", SQLite::INTEGER, &readCheckedAt,
          [](const DownloadRecord &r, SQLite::Statement &s, int i) {
              // The column is NOT NULL, so a missing date is stored as 0.
              s.bind(i, static_cast<int64_t>(r.rightCheckedAt.isValid() ? r.rightCheckedAt.toMSecsSinceEpoch() : 0));
          }},
};

// IF NOT EXISTS leaves an existing table as it is: a column added here does not reach an index
// already on disk, and statements naming it would fail there.
const char kSchema[] = "CREATE TABLE IF NOT EXISTS downloads("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " programme_id TEXT NOT NULL, programme_title TEXT NOT NULL, cover TEXT NOT NULL,"
                       " episode_id TEXT NOT NULL, episode_title TEXT NOT NULL, episode_index INTEGER NOT NULL,"
                       " clarity TEXT NOT NULL, url TEXT NOT NULL, file_name TEXT NOT NULL,"
                       " total_bytes INTEGER NOT NULL, received_bytes INTEGER NOT NULL, etag TEXT NOT NULL,"
                       " state TEXT NOT NULL, reason TEXT NOT NULL, vip INTEGER NOT NULL,"
                       " right_checked_at INTEGER NOT NULL)";

// The written columns joined by ", ", each followed by `suffix`; or only
// the placeholders ("?, ?, ...") when `names` is false.
std::string writtenColumns(const char *suffix = "", bool names = true)
{
    // With the suffix " = ?" this gives "programme_id = ?, programme_title = ?, ..." for UPDATE;
    // without names it gives sixteen question marks for INSERT.
    std::string text;
    for (size_t i = 1; i < kColumns.size(); ++i) {
        if (i > 1)
            text += ", ";
        text += names ? std::string(kColumns[i].column) + suffix : std::string("?");
    }
    return text;
}

void bindWritten(const DownloadRecord &record, SQLite::Statement &statement)
{
    // SQLite numbers parameters from 1, so skipping the id at index 0 makes the index equal to the
    // parameter number.
    for (size_t i = 1; i < kColumns.size(); ++i)
        kColumns[i].write(record, statement, int(i));
}

// A bare file name inside the folder: no path, no hidden or dot names.
bool isPlainFileName(const QString &name)
{
    // The leading dot also rules out "..", and a zero character would cut the name short in the
    // system's file calls. The name is joined to the folder and may be deleted there, so it must
    // not lead elsewhere.
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'))
           && !name.contains(QChar(0));
}


// The row of `query` as a record; nothing (with the reason) when a column
// has the wrong type or value.
std::optional<DownloadRecord> readRow(SQLite::Statement &query, QString &problem)
{
    DownloadRecord record;
    for (size_t i = 0; i < kColumns.size(); ++i) {
        const SQLite::Column column = query.getColumn(int(i));
        // The type is compared first because SQLite converts on reading: text in a number column
        // would quietly become 0. A NULL fails here too.
        if (column.getType() != kColumns[i].type || !kColumns[i].read(record, column)) {
            problem = QString::fromLatin1(kColumns[i].column);
            return std::nullopt;
        }
    }
    // Both values have the right type by now but are also used outside the database, one as a path
    // and one as a request.
    if (!isPlainFileName(record.fileName))
        problem = QStringLiteral("file_name");
    else if (!DownloadIndex::isAcceptedUrl(record.url))
        problem = QStringLiteral("url");
    return problem.isEmpty() ? std::optional(record) : std::nullopt;
}

// Creates the missing folders of `path` with mode 0700 and makes the last
// one 0700 whatever it was.
bool makeOwnerOnlyFolder(const QString &path)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    QString built;
    for (const QString &part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Grows one level at a time: for "/a/b/c" it tries "/a", "/a/b" and "/a/b/c". Levels that
        // exist are accepted and keep their mode.
        built += QLatin1Char('/') + part;
        if (::mkdir(QFile::encodeName(built).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    // EEXIST is also what a plain file of that name gives, so the last level is checked to be a
    // folder.
    return QFileInfo(absolute).isDir() && ::chmod(QFile::encodeName(absolute).constData(), 0700) == 0;
}

// Creates `file` with mode 0600 when missing; takes other access away from
// an existing one.
bool makeOwnerOnlyFile(const QString &file)
{
    const QByteArray name = QFile::encodeName(file);
    // The mode is given at creation, so a new file is never open to others, not even briefly.
    // Without O_TRUNC an existing index keeps its content.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return ::chmod(name.constData(), 0600) == 0;
}

} // namespace

DownloadIndex::DownloadIndex(QString folder)
    : m_folder(std::move(folder))
{
    open();
}

DownloadIndex::~DownloadIndex() = default;

QString DownloadIndex::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/downloads");
}

bool DownloadIndex::isAcceptedUrl(const QString &url)
{
    // A relative address has an empty scheme and is refused; QUrl lowers the scheme, so "HTTP"
    // passes.
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && (parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https"));
}

QString DownloadIndex::filePath(const DownloadRecord &record) const
{
    return m_folder + QLatin1Char('/') + record.fileName;
}

bool DownloadIndex::open()
{
    const QString file = m_folder + QLatin1Char('/') + indexFileName();
    // The file must exist with its mode before SQLite opens it: SQLite gives the write-ahead log
    // beside it the same permissions.
    if (!makeOwnerOnlyFolder(m_folder) || !makeOwnerOnlyFile(file)) {
        m_error = QStringLiteral("下载目录无法使用：%1").arg(m_folder);
        qCWarning(lcDownloads).noquote() << m_error;
        return false;
    }
    try {
        auto db = std::make_unique<SQLite::Database>(file.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db->exec("PRAGMA journal_mode=WAL");
        db->exec("PRAGMA synchronous=NORMAL");
        db->exec(kSchema);
        // Handed over only once the table exists, so isOpen() means that statements can run. On an
        // exception the local pointer closes the database.
        m_db = std::move(db);
        return true;
    } catch (const std::exception &e) {
        m_error = QStringLiteral("下载记录无法打开：%1").arg(QString::fromUtf8(e.what()));
        qCWarning(lcDownloads).noquote() << m_error;
        return false;
    }
}

QList<DownloadRecord> DownloadIndex::load()
{
    QList<DownloadRecord> records;
    if (!m_db)
        return records;
    try {
        // The id and the written columns together repeat the order of kColumns, which readRow()
        // relies on.
        SQLite::Statement query(*m_db, "SELECT id, " + writtenColumns() + " FROM downloads ORDER BY id");
        while (query.executeStep()) {
            QString problem;
            if (auto record = readRow(query, problem))
                records.append(*record);
            else
                qCWarning(lcDownloads).noquote() << "跳过无法读取的下载记录" << query.getColumn(0).getText()
                                                 << "列" << problem;
        }
    } catch (const std::exception &e) {
        qCWarning(lcDownloads).noquote() << "读取下载记录出错：" << e.what();
    }
    // Runs after the query is gone, so no row is updated while the table is being read. Rows read
    // before an exception are still checked.
    for (DownloadRecord &record : records)
        if (reconcile(record))
            update(record);
    return records;
}

bool DownloadIndex::reconcile(DownloadRecord &record) const
{
    // Compared at the end, so load() writes only rows that really changed.
    const DownloadRecord before = record;
    if (record.state == DownloadState::Done) {
        const QFileInfo file(filePath(record));
        // A finished file must have exactly totalBytes; 999 of 1000 bytes counts as damaged, and
        // the file is removed so that the download starts from nothing.
        if (!file.exists() || file.size() != record.totalBytes) {
            qCInfo(lcDownloads).noquote() << "已下载的文件缺失或大小不符，重新下载：" << record.fileName;
            QFile::remove(filePath(record));
            record.state = DownloadState::Queued;
            record.receivedBytes = 0;
            record.reason.clear();
        }
        return record != before;
    }
    const QFileInfo part(partPath(record));
    // The disk outweighs the stored count: a row saying 500 with a part of 800 bytes becomes 800,
    // and without a part it becomes 0. A failed row stays failed.
    record.receivedBytes = part.exists() ? part.size() : 0;
    if (record.state == DownloadState::Running)
        record.state = DownloadState::Queued;
    return record != before;
}

qint64 DownloadIndex::insert(const DownloadRecord &record)
{
    if (!m_db)
        return 0;
    try {
        // Names and placeholders come from the same loop, so their numbers match. The record's own
        // id is ignored; SQLite assigns one.
        SQLite::Statement statement(*m_db, "INSERT INTO downloads(" + writtenColumns() + ") VALUES("
                                               + writtenColumns("", false) + ")");
        bindWritten(record, statement);
        statement.exec();
        return m_db->getLastInsertRowid();
    } catch (const std::exception &e) {
        qCWarning(lcDownloads).noquote() << "下载记录无法写入：" << e.what();
        return 0;
    }
}

bool DownloadIndex::update(const DownloadRecord &record)
{
    if (!m_db)
        return false;
    try {
        SQLite::Statement statement(*m_db, "UPDATE downloads SET " + writtenColumns(" = ?") + " WHERE id = ?");
        bindWritten(record, statement);
        // The written columns take parameters 1 to 16, so the id is 17, the size of the table.
        statement.bind(int(kColumns.size()), static_cast<int64_t>(record.id));
        // exec() gives the number of rows changed; an id that is not in the table changes 0 and
        // returns false.
        return statement.exec() == 1;
    } catch (const std::exception &e) {
        qCWarning(lcDownloads).noquote() << "下载记录无法更新：" << e.what();
        return false;
    }
}

bool DownloadIndex::remove(qint64 id)
{
    if (!m_db)
        return false;
    try {
        SQLite::Statement statement(*m_db, "DELETE FROM downloads WHERE id = ?");
        statement.bind(1, static_cast<int64_t>(id));
        return statement.exec() == 1;
    } catch (const std::exception &e) {
        qCWarning(lcDownloads).noquote() << "下载记录无法删除：" << e.what();
        return false;
    }
}
