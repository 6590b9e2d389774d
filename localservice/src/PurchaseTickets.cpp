/*
 * Stores random tickets with their user and creation time in SQLite, then trades each for its user
 * id at most once within kLifetimeSeconds.
 */
#include "PurchaseTickets.h"

#include "Clock.h"
#include "OsRandom.h"

#include <SQLiteCpp/Statement.h>

PurchaseTickets::PurchaseTickets(SQLite::Database &db)
    : m_db(db)
{
}

std::string PurchaseTickets::issue(int64_t userId)
{
    const std::string ticket = OsRandom::hex(16);
    SQLite::Statement q(m_db, "INSERT INTO purchase_tickets(ticket, user_id, created_at) VALUES(?, ?, ?)");
    q.bind(1, ticket);
    q.bind(2, userId);
    q.bind(3, static_cast<int64_t>(Clock::epochSeconds()));
    q.exec();
    return ticket;
}

std::optional<int64_t> PurchaseTickets::redeem(const std::string &ticket)
{
    // One statement both tests and marks the ticket, so two redeems cannot both succeed. A ticket
    // created at 1000 still matches at 1300, but not at 1301.
    SQLite::Statement q(m_db, "UPDATE purchase_tickets SET used = 1 WHERE ticket = ? AND used = 0"
                              " AND created_at >= ? RETURNING user_id");
    q.bind(1, ticket);
    q.bind(2, static_cast<int64_t>(Clock::epochSeconds() - kLifetimeSeconds));
    if (!q.executeStep())
        return std::nullopt;
    return q.getColumn(0).getInt64();
}
