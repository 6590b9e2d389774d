/*
 * Stores and reads per-user rows in three SQLite tables through one borrowed connection. Methods
 * prepare a statement per call, bind the values by position and run it. Repeated writes are
 * settled by key conflicts in the tables: a second star or progress report updates its row, and a
 * second reservation is ignored. Timestamps are text from Clock, and the sorting and the day check
 * compare them as stored, so their format has to sort chronologically.
 */
#include "UserLibrary.h"

#include "Clock.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

UserLibrary::UserLibrary(SQLite::Database &db)
    : m_db(db)
{
}

void UserLibrary::setFavourite(int64_t user, const Favourite &f, bool enabled)
{
    // Removing a star that isn't there deletes no rows and is not an error.
    if (!enabled) {
        SQLite::Statement q(m_db, "DELETE FROM favourites WHERE user_id = ? AND associated_id = ?");
        q.bind(1, user);
        q.bind(2, f.associatedId);
        q.exec();
        return;
    }
    // Starring again refreshes the type, title, picture and description but leaves created_at
    // alone, so the entry keeps its place in the newest-first list.
    SQLite::Statement q(m_db,
                        "INSERT INTO favourites(user_id, associated_id, col_type, title, res_url,"
                        " descript, created_at) VALUES(?, ?, ?, ?, ?, ?, ?)"
                        " ON CONFLICT(user_id, associated_id) DO UPDATE SET col_type = excluded.col_type,"
                        " title = excluded.title, res_url = excluded.res_url,"
                        " descript = excluded.descript");
    q.bind(1, user);
    q.bind(2, f.associatedId);
    q.bind(3, f.colType);
    q.bind(4, f.title);
    q.bind(5, f.resUrl);
    q.bind(6, f.descript);
    // The time comes from the clock; f.createdAt is filled when reading and ignored here.
    q.bind(7, Clock::now());
    q.exec();
}

bool UserLibrary::isFavourite(int64_t user, const std::string &associatedId)
{
    SQLite::Statement q(m_db, "SELECT 1 FROM favourites WHERE user_id = ? AND associated_id = ?");
    q.bind(1, user);
    q.bind(2, associatedId);
    return q.executeStep();
}

std::vector<UserLibrary::Favourite> UserLibrary::favourites(int64_t user)
{
    // SQLite takes a negative LIMIT as no upper bound, so this returns the whole list.
    return favourites(user, 0, -1);
}

std::vector<UserLibrary::Favourite> UserLibrary::favourites(int64_t user, int offset, int limit)
{
    // Stars of the same second keep the order they were given in.
    SQLite::Statement q(m_db, "SELECT associated_id, col_type, title, res_url, descript, created_at"
                              " FROM favourites WHERE user_id = ? ORDER BY created_at DESC, rowid DESC"
                              " LIMIT ? OFFSET ?");
    q.bind(1, user);
    q.bind(2, limit);
    q.bind(3, offset);
    std::vector<Favourite> out;
    while (q.executeStep())
        out.push_back({q.getColumn(0).getString(), q.getColumn(1).getString(),
                       q.getColumn(2).getString(), q.getColumn(3).getString(),
                       q.getColumn(4).getString(), q.getColumn(5).getString()});
    return out;
}

int UserLibrary::favouriteCount(int64_t user)
{
    SQLite::Statement q(m_db, "SELECT COUNT(*) FROM favourites WHERE user_id = ?");
    q.bind(1, user);
    // COUNT without GROUP BY yields one row even for a user with no stars, so the step result
    // needs no check.
    q.executeStep();
    return q.getColumn(0).getInt();
}

bool UserLibrary::reserve(int64_t user, const std::string &programmeId)
{
    SQLite::Statement q(m_db, "INSERT OR IGNORE INTO reservations(user_id, programme_id, created_at)"
                              " VALUES(?, ?, ?)");
    q.bind(1, user);
    q.bind(2, programmeId);
    q.bind(3, Clock::now());
    // A duplicate is skipped without an exception, so the changed row count is 1 for a new
    // reservation and 0 for a repeat.
    return q.exec() == 1;
}

bool UserLibrary::isReserved(int64_t user, const std::string &programmeId)
{
    SQLite::Statement q(m_db, "SELECT 1 FROM reservations WHERE user_id = ? AND programme_id = ?");
    q.bind(1, user);
    q.bind(2, programmeId);
    return q.executeStep();
}

bool UserLibrary::recordProgress(int64_t user, const std::string &alyId, long long playTime)
{
    std::string now = Clock::now();
    // Has to run before the insert below, which sets updated_at to now and would itself be counted
    // as a record of today.
    bool first = watchedSince(user, Clock::today()) == 0;
    // There is one row per user and aly_id. created_at stays at the first report, while play_time
    // takes the latest value even when it is smaller, as after seeking back.
    SQLite::Statement q(m_db,
                        "INSERT INTO watch_history(user_id, aly_id, play_time, created_at, updated_at)"
                        " VALUES(?, ?, ?, ?, ?) ON CONFLICT(user_id, aly_id) DO UPDATE SET"
                        " play_time = excluded.play_time, updated_at = excluded.updated_at");
    q.bind(1, user);
    q.bind(2, alyId);
    q.bind(3, static_cast<int64_t>(playTime));
    q.bind(4, now);
    q.bind(5, now);
    q.exec();
    return first;
}

std::vector<UserLibrary::HistoryEntry> UserLibrary::history(int64_t user, int offset, int limit)
{
    // aly_id breaks ties between equal timestamps, so that pages don't overlap or skip entries by
    // chance.
    SQLite::Statement q(m_db, "SELECT aly_id, play_time, created_at, updated_at FROM watch_history"
                              " WHERE user_id = ? ORDER BY updated_at DESC, aly_id LIMIT ? OFFSET ?");
    q.bind(1, user);
    q.bind(2, limit);
    q.bind(3, offset);
    std::vector<HistoryEntry> out;
    while (q.executeStep())
        out.push_back({q.getColumn(0).getString(), q.getColumn(1).getInt64(),
                       q.getColumn(2).getString(), q.getColumn(3).getString()});
    return out;
}

int UserLibrary::historyCount(int64_t user)
{
    SQLite::Statement q(m_db, "SELECT COUNT(*) FROM watch_history WHERE user_id = ?");
    q.bind(1, user);
    q.executeStep();
    return q.getColumn(0).getInt();
}

bool UserLibrary::forgetProgress(int64_t user, const std::string &alyId)
{
    SQLite::Statement q(m_db, "DELETE FROM watch_history WHERE user_id = ? AND aly_id = ?");
    q.bind(1, user);
    q.bind(2, alyId);
    return q.exec() > 0;
}

int UserLibrary::clearHistory(int64_t user)
{
    SQLite::Statement q(m_db, "DELETE FROM watch_history WHERE user_id = ?");
    q.bind(1, user);
    return q.exec();
}

// Counts items, not reports: an item watched several times since dayStart has one row and counts
// once.
int UserLibrary::watchedSince(int64_t user, const std::string &dayStart)
{
    SQLite::Statement q(m_db, "SELECT COUNT(*) FROM watch_history WHERE user_id = ? AND updated_at >= ?");
    q.bind(1, user);
    q.bind(2, dayStart);
    q.executeStep();
    return q.getColumn(0).getInt();
}
