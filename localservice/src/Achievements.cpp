/*
 * Records sign-ins, finished tasks and earned medals, and pays coins through CoinBank for the
 * first two. Paying once rests on the tables: INSERT OR IGNORE adds no row for a repeat, and the
 * reward follows only when a row was added. This needs unique keys on user and day for sign-ins,
 * and on user, task and day for tasks. signIn brings its own transaction, while completeTask
 * relies on the caller's.
 */
#include "Achievements.h"

#include "Clock.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

Achievements::Achievements(SQLite::Database &db, CoinBank &coins)
    : m_db(db)
    , m_coins(coins)
{
}

bool Achievements::signedIn(int64_t user, const std::string &day)
{
    SQLite::Statement q(m_db, "SELECT 1 FROM signins WHERE user_id = ? AND day = ?");
    q.bind(1, user);
    q.bind(2, day);
    return q.executeStep();
}

// Counts all days ever signed, not a run of consecutive ones.
int Achievements::signInCount(int64_t user)
{
    SQLite::Statement q(m_db, "SELECT COUNT(*) FROM signins WHERE user_id = ?");
    q.bind(1, user);
    q.executeStep();
    return q.getColumn(0).getInt();
}

bool Achievements::signIn(int64_t user, const std::string &day, long long reward)
{
    // Ties the sign-in row, the coins and the task row together: leaving before commit, by return
    // or exception, rolls all of them back. SQLite does not nest BEGIN, so call this with no
    // transaction open.
    SQLite::Transaction tx(m_db);
    SQLite::Statement q(m_db, "INSERT OR IGNORE INTO signins(user_id, day, reward) VALUES(?, ?, ?)");
    q.bind(1, user);
    q.bind(2, day);
    q.bind(3, static_cast<int64_t>(reward));
    if (q.exec() != 1)
        return false;
    m_coins.post(user, reward, "每日签到奖励");
    // Lets taskDone report the 'signin' task for this day; the reward was already posted above.
    SQLite::Statement t(m_db, "INSERT OR IGNORE INTO task_completions(user_id, task_code, day)"
                              " VALUES(?, 'signin', ?)");
    t.bind(1, user);
    t.bind(2, day);
    t.exec();
    tx.commit();
    return true;
}

bool Achievements::taskDone(int64_t user, const std::string &task, const std::string &day)
{
    SQLite::Statement q(m_db, "SELECT 1 FROM task_completions WHERE user_id = ? AND task_code = ?"
                              " AND day = ?");
    q.bind(1, user);
    q.bind(2, task);
    q.bind(3, day);
    return q.executeStep();
}

bool Achievements::completeTask(int64_t user, const std::string &task, long long reward,
                                const std::string &description)
{
    SQLite::Statement q(m_db, "INSERT OR IGNORE INTO task_completions(user_id, task_code, day)"
                              " VALUES(?, ?, ?)");
    q.bind(1, user);
    q.bind(2, task);
    q.bind(3, Clock::today());
    if (q.exec() != 1)
        return false;
    // A task with no reward is still marked done, but leaves no coin entry.
    if (reward != 0)
        m_coins.post(user, reward, description);
    return true;
}

std::set<int64_t> Achievements::earnedMedals(int64_t user)
{
    SQLite::Statement q(m_db, "SELECT seq FROM earned_medals WHERE user_id = ?");
    q.bind(1, user);
    std::set<int64_t> out;
    while (q.executeStep())
        out.insert(q.getColumn(0).getInt64());
    return out;
}

// Earning a medal again is ignored, so the first earned_at stays.
void Achievements::earnMedal(int64_t user, int64_t seq)
{
    SQLite::Statement q(m_db, "INSERT OR IGNORE INTO earned_medals(user_id, seq, earned_at)"
                              " VALUES(?, ?, ?)");
    q.bind(1, user);
    q.bind(2, seq);
    q.bind(3, Clock::now());
    q.exec();
}
