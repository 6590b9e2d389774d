#pragma once

#include "CoinBank.h"

#include <SQLiteCpp/Database.h>

#include <set>
#include <string>

// Daily sign-ins, daily task completions and earned medals.
class Achievements {
public:
    Achievements(SQLite::Database &db, CoinBank &coins);

    bool signedIn(int64_t user, const std::string &day);
    int signInCount(int64_t user);
    // Signs in for a day and pays the reward; false when already signed.
    bool signIn(int64_t user, const std::string &day, long long reward);

    bool taskDone(int64_t user, const std::string &task, const std::string &day);
    // Marks a task done today and pays its reward once a day; runs inside the
    // caller's transaction. False when it was already done.
    bool completeTask(int64_t user, const std::string &task, long long reward,
                      const std::string &description);

    std::set<int64_t> earnedMedals(int64_t user);
    void earnMedal(int64_t user, int64_t seq);

private:
    SQLite::Database &m_db;
    CoinBank &m_coins;
};
