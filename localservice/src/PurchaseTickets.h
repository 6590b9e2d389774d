#pragma once

#include <SQLiteCpp/Database.h>

#include <optional>
#include <string>

// One-time tickets that open the VIP purchase page for a signed-in user, so
// the page's address never carries the session token.
class PurchaseTickets {
public:
    static constexpr int kLifetimeSeconds = 300;

    explicit PurchaseTickets(SQLite::Database &db);

    std::string issue(int64_t userId);
    // The user the ticket was issued for, once: a used, expired or unknown
    // ticket gives nothing.
    std::optional<int64_t> redeem(const std::string &ticket);

private:
    SQLite::Database &m_db;
};
