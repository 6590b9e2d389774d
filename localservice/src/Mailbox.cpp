/*
 * Stores messages per user in one table and reads them back in pages with total and unread counts.
 * post adds a row whose read flag defaults to 0, and the two mark methods set it to 1. Each query
 * after that is limited to the given user.
 */
#include "Mailbox.h"

#include "Clock.h"

#include <SQLiteCpp/Statement.h>

Mailbox::Mailbox(SQLite::Database &db)
    : m_db(db)
{
}

long long Mailbox::post(int64_t user, const std::string &kind, const std::string &title,
                        const std::string &content)
{
    SQLite::Statement q(m_db, "INSERT INTO messages(user_id, kind, title, content, created_at, created_ms)"
                              " VALUES(?, ?, ?, ?, ?, ?)");
    q.bind(1, user);
    q.bind(2, kind);
    q.bind(3, title);
    q.bind(4, content);
    q.bind(5, Clock::now());
    q.bind(6, static_cast<int64_t>(Clock::epochMs()));
    q.exec();
    // This is the latest insert on the whole connection, so no other insert may come between exec
    // and this line.
    return m_db.getLastInsertRowid();
}

std::vector<Mailbox::Message> Mailbox::page(int64_t user, int offset, int limit)
{
    // created_ms can be equal for messages posted together, so the id settles their order and
    // keeps pages from overlapping.
    SQLite::Statement q(m_db, "SELECT id, kind, title, content, created_at, read FROM messages"
                              " WHERE user_id = ? ORDER BY created_ms DESC, id DESC LIMIT ? OFFSET ?");
    q.bind(1, user);
    q.bind(2, limit);
    q.bind(3, offset);
    std::vector<Message> out;
    while (q.executeStep())
        out.push_back({q.getColumn(0).getInt64(), q.getColumn(1).getString(), q.getColumn(2).getString(),
                       q.getColumn(3).getString(), q.getColumn(4).getString(), q.getColumn(5).getInt() != 0});
    return out;
}

int Mailbox::count(int64_t user)
{
    SQLite::Statement q(m_db, "SELECT COUNT(*) FROM messages WHERE user_id = ?");
    q.bind(1, user);
    q.executeStep();
    return q.getColumn(0).getInt();
}

int Mailbox::unread(int64_t user)
{
    SQLite::Statement q(m_db, "SELECT COUNT(*) FROM messages WHERE user_id = ? AND read = 0");
    q.bind(1, user);
    q.executeStep();
    return q.getColumn(0).getInt();
}

bool Mailbox::markRead(int64_t user, long long id)
{
    // Matching on the user as well keeps one user from marking another's message. SQLite counts
    // matched rows even if the value stays the same, so a message already read still gives 1.
    SQLite::Statement q(m_db, "UPDATE messages SET read = 1 WHERE user_id = ? AND id = ?");
    q.bind(1, user);
    q.bind(2, static_cast<int64_t>(id));
    return q.exec() == 1;
}

int Mailbox::markAllRead(int64_t user)
{
    // The read = 0 condition makes the returned row count the number of messages that were unread;
    // without it every message would be counted.
    SQLite::Statement q(m_db, "UPDATE messages SET read = 1 WHERE user_id = ? AND read = 0");
    q.bind(1, user);
    return q.exec();
}
