#include "Database.h"

#include "PrivateFiles.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace {

// IF NOT EXISTS leaves an existing table exactly as it is, so a column added to a definition here
// reaches older databases only if it is also listed in kAddedColumns. The composite primary keys
// hold one row per combination: signins, for example, takes one row per user and day.
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS users("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL UNIQUE, zur_id TEXT NOT NULL,"
    " user_name TEXT NOT NULL UNIQUE, phone TEXT NOT NULL UNIQUE, password_md5 TEXT NOT NULL,"
    " baby_name TEXT NOT NULL, user_icon TEXT NOT NULL, vip_expire TEXT NOT NULL DEFAULT '',"
    " create_time TEXT NOT NULL, worn_medal INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS tokens("
    " token TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id),"
    " created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sms_codes("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, phone TEXT NOT NULL, code TEXT NOT NULL,"
    " created_at INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0,"
    " purpose TEXT NOT NULL DEFAULT 'signin', attempts INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS purchase_tickets("
    " ticket TEXT PRIMARY KEY, user_id INTEGER NOT NULL, created_at INTEGER NOT NULL,"
    " used INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS scan_codes("
    " code TEXT PRIMARY KEY, created_at INTEGER NOT NULL, state TEXT NOT NULL,"
    " user_id INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS favourites("
    " user_id INTEGER NOT NULL, associated_id TEXT NOT NULL, col_type TEXT NOT NULL,"
    " title TEXT NOT NULL, res_url TEXT NOT NULL, descript TEXT NOT NULL,"
    " created_at TEXT NOT NULL, PRIMARY KEY(user_id, associated_id))",
    "CREATE TABLE IF NOT EXISTS reservations("
    " user_id INTEGER NOT NULL, programme_id TEXT NOT NULL, created_at TEXT NOT NULL,"
    " PRIMARY KEY(user_id, programme_id))",
    "CREATE TABLE IF NOT EXISTS watch_history("
    " user_id INTEGER NOT NULL, aly_id TEXT NOT NULL, play_time INTEGER NOT NULL,"
    " created_at TEXT NOT NULL, updated_at TEXT NOT NULL, PRIMARY KEY(user_id, aly_id))",
    "CREATE TABLE IF NOT EXISTS coin_balance("
    " user_id INTEGER PRIMARY KEY, amount INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS coin_ledger("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, variate INTEGER NOT NULL,"
    " balance INTEGER NOT NULL, description TEXT NOT NULL, created_ms INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS signins("
    " user_id INTEGER NOT NULL, day TEXT NOT NULL, reward INTEGER NOT NULL,"
    " PRIMARY KEY(user_id, day))",
    "CREATE TABLE IF NOT EXISTS task_completions("
    " user_id INTEGER NOT NULL, task_code TEXT NOT NULL, day TEXT NOT NULL,"
    " PRIMARY KEY(user_id, task_code, day))",
    "CREATE TABLE IF NOT EXISTS earned_medals("
    " user_id INTEGER NOT NULL, seq INTEGER NOT NULL, earned_at TEXT NOT NULL,"
    " PRIMARY KEY(user_id, seq))",
    "CREATE TABLE IF NOT EXISTS orders("
    " order_no TEXT PRIMARY KEY, user_id INTEGER NOT NULL, goods_id TEXT NOT NULL,"
    " goods_num INTEGER NOT NULL, amount INTEGER NOT NULL, pay_type TEXT NOT NULL,"
    " created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS messages("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, kind TEXT NOT NULL,"
    " title TEXT NOT NULL, content TEXT NOT NULL, created_at TEXT NOT NULL,"
    " created_ms INTEGER NOT NULL, read INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS messages_by_user ON messages(user_id, created_ms)",
    "CREATE TABLE IF NOT EXISTS purchases("
    " user_id INTEGER NOT NULL, knowledge_id TEXT NOT NULL, order_no TEXT NOT NULL,"
    " PRIMARY KEY(user_id, knowledge_id))",
};

// Columns added after a table was first made: a database from before gets
// them on its next start.
struct AddedColumn {
    const char *table;
    const char *column;
    // SQLite adds a NOT NULL column only with a non-null default, because rows already in the
    // table need a value.
    const char *definition;
};
const AddedColumn kAddedColumns[] = {
    {"sms_codes", "purpose", "TEXT NOT NULL DEFAULT 'signin'"},
    {"sms_codes", "attempts", "INTEGER NOT NULL DEFAULT 0"},
};

bool hasColumn(SQLite::Database &db, const std::string &table, const std::string &column)
{
    SQLite::Statement q(db, "SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?");
    q.bind(1, table);
    q.bind(2, column);
    return q.executeStep() && q.getColumn(0).getInt() > 0;
}

// The file exists with mode 0600 before SQLite opens it; its journal files
// take the same mode.
std::string prepared(const std::filesystem::path &file)
{
    std::error_code error;
    // A bare file name has no parent path, so there is no folder to create.
    if (file.has_parent_path())
        PrivateFiles::createFolders(file.parent_path(), error);
    PrivateFiles::restrictFile(file, error);
    return file.string();
}

} // namespace

// The file is prepared inside the initialiser because m_db opens it during its own construction;
// the body would be too late. FULLMUTEX lets threads share the connection call by call, but a
// transaction still belongs to the connection and not to one thread.
Database::Database(const std::filesystem::path &file)
    : m_db(prepared(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX)
{
    // WAL lets readers go on while a writer works. The switch to it cannot be made inside a
    // transaction, so it comes before migrate.
    m_db.exec("PRAGMA journal_mode=WAL");
    // SQLite keeps this setting per connection and ignores it inside a transaction, so it is set
    // at each opening and ahead of migrate.
    m_db.exec("PRAGMA foreign_keys=ON");
    // A lock held by another connection is waited for up to 5000 ms before the call fails as busy.
    m_db.setBusyTimeout(5000);
    migrate();
}

void Database::migrate()
{
    // Schema changes are transactional in SQLite, so a failure halfway leaves the earlier schema
    // in place.
    SQLite::Transaction tx(m_db);
    for (const char *sql : kSchema)
        m_db.exec(sql);
    // A new database already got these columns from kSchema, and adding one twice is an error,
    // hence the check. Identifiers cannot be bound as parameters, so the statement is joined from
    // the constants above.
    for (const AddedColumn &added : kAddedColumns)
        if (!hasColumn(m_db, added.table, added.column))
            m_db.exec(std::string("ALTER TABLE ") + added.table + " ADD COLUMN " + added.column + " "
                      + added.definition);
    tx.commit();
    // Counted once the table is sure to exist, and not updated afterwards: accounts added later
    // leave the flag as it was at opening.
    m_fresh = m_db.execAndGet("SELECT COUNT(*) FROM users").getInt() == 0;
}
