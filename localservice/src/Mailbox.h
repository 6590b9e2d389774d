#pragma once

#include <SQLiteCpp/Database.h>

#include <string>
#include <vector>

// The messages the service sends a user: system notices, medals earned,
// coins received. Each is unread until the user reads it.
class Mailbox {
public:
    // The kinds the client shows, as stored and sent.
    static constexpr const char *kSystem = "system";
    static constexpr const char *kMedal = "medal";
    static constexpr const char *kCoin = "coin";

    struct Message {
        long long id = 0;
        std::string kind, title, content, createdAt;
        bool read = false;
    };

    explicit Mailbox(SQLite::Database &db);

    // Adds an unread message; its id.
    long long post(int64_t user, const std::string &kind, const std::string &title,
                   const std::string &content);
    // A page of them, newest first.
    std::vector<Message> page(int64_t user, int offset, int limit);
    int count(int64_t user);
    int unread(int64_t user);
    // False when the user has no message of that id (read already counts).
    bool markRead(int64_t user, long long id);
    // How many were unread.
    int markAllRead(int64_t user);

private:
    SQLite::Database &m_db;
};
