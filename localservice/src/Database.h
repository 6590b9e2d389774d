#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>

// The service's SQLite file and its schema.
class Database {
public:
    explicit Database(const std::filesystem::path &file);

    SQLite::Database &db() { return m_db; }
    bool isFresh() const { return m_fresh; }

private:
    void migrate();

    SQLite::Database m_db;
    bool m_fresh = false;
};
