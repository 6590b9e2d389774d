#pragma once

#include "Accounts.h"
#include "Achievements.h"
#include "Catalogue.h"
#include "CoinBank.h"
#include "FaultInjector.h"
#include "Mailbox.h"
#include "MediaLibrary.h"
#include "PageBuilder.h"
#include "PurchaseTickets.h"
#include "RecordBuilder.h"
#include "Settings.h"
#include "UserLibrary.h"

#include <SQLiteCpp/Database.h>

// What the endpoint groups share: settings, the catalogue and its record
// writers, the media, and the stores over the one SQLite connection.
struct ServiceContext {
    const Settings &settings;
    const Catalogue &catalogue;
    const MediaLibrary &media;
    const RecordBuilder &records;
    const PageBuilder &pages;
    SQLite::Database &db;
    Accounts &accounts;
    UserLibrary &library;
    CoinBank &coins;
    Achievements &achievements;
    FaultInjector &faults;
    PurchaseTickets &tickets;
    Mailbox &mailbox;
};
