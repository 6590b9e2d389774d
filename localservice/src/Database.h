#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>

// The service's SQLite file and its schema.
class Database {
public:
    explicit Database(const std::filesystem::path &file);

    SQLite::Database &db() { return m_db; }
    // No account yet: the demo data are still to be written.
    bool isFresh() const { return m_fresh; }

private:
    void migrate();

    SQLite::Database m_db;
    bool m_fresh = false;
};
