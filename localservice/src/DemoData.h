#pragma once

#include "Accounts.h"
#include "Achievements.h"
#include "Catalogue.h"
#include "CoinBank.h"
#include "Mailbox.h"
#include "UserLibrary.h"

#include <SQLiteCpp/Database.h>

// The demo accounts and their starting state, written into a new database.
class DemoData {
public:
    static constexpr const char *kPassword = "zurma123";

    static void seed(SQLite::Database &db, const Catalogue &catalogue, Accounts &accounts,
                     CoinBank &coins, Achievements &achievements, UserLibrary &library,
                     Mailbox &mailbox);
};
