#pragma once

#include <SQLiteCpp/Database.h>

#include <string>
#include <vector>

// A user's favourites, programme reservations and watch history.
class UserLibrary {
public:
    struct Favourite {
        std::string associatedId, colType, title, resUrl, descript, createdAt;
    };
    struct HistoryEntry {
        std::string alyId;
        long long playTime = 0;
        std::string createdAt, updatedAt;
    };

    explicit UserLibrary(SQLite::Database &db);

    void setFavourite(int64_t user, const Favourite &favourite, bool enabled);
    bool isFavourite(int64_t user, const std::string &associatedId);
    std::vector<Favourite> favourites(int64_t user);
    // A page of them, newest first.
    std::vector<Favourite> favourites(int64_t user, int offset, int limit);
    int favouriteCount(int64_t user);

    // True when the reservation is new.
    bool reserve(int64_t user, const std::string &programmeId);
    bool isReserved(int64_t user, const std::string &programmeId);

    // True when this is the first record of the day.
    bool recordProgress(int64_t user, const std::string &alyId, long long playTime);
    std::vector<HistoryEntry> history(int64_t user, int offset, int limit);
    int historyCount(int64_t user);
    // True when there was an entry to remove.
    bool forgetProgress(int64_t user, const std::string &alyId);
    // How many entries went.
    int clearHistory(int64_t user);
    int watchedSince(int64_t user, const std::string &dayStart);

private:
    SQLite::Database &m_db;
};
