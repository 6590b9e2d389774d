#pragma once

#include "UserRecord.h"

#include <SQLiteCpp/Database.h>

#include <optional>
#include <string>
#include <vector>

// Users, session tokens, SMS codes and QR scan codes.
class Accounts {
public:
    enum class ScanState { Pending, Confirmed, Expired, Used, Unknown };
    struct ScanStatus {
        ScanState state = ScanState::Unknown;
        int64_t userId = 0;
    };
    struct NewUser {
        std::string userId, zurId, userName, phone, passwordMd5, babyName, userIcon, vipExpire;
    };

    // What an SMS code is for: a code of one kind never passes for the other.
    enum class SmsPurpose { SignIn, Order };

    static constexpr int kScanLifetimeSeconds = 180;
    static constexpr int kSmsLifetimeSeconds = 300;
    // A phone gets one code of a kind a minute, unless the last one was used.
    static constexpr int kSmsResendSeconds = 60;
    // A code is void after this many wrong tries.
    static constexpr int kSmsAttempts = 5;

    explicit Accounts(SQLite::Database &db);

    int64_t create(const NewUser &user);
    std::optional<UserRecord> byId(int64_t id);
    std::optional<UserRecord> byLogin(const std::string &nameOrPhone);
    std::optional<UserRecord> byToken(const std::string &token);
    bool passwordMatches(int64_t id, const std::string &passwordMd5);
    // A new account for a phone number signing in by SMS for the first time.
    UserRecord createForPhone(const std::string &phone, const std::string &defaultIcon);
    std::string issueToken(int64_t id);
    // Signs a session out: the token is no longer known.
    void endToken(const std::string &token);
    void setVip(int64_t id, const std::string &expire);
    int64_t wornMedal(int64_t id);
    void setWornMedal(int64_t id, int64_t seq);

    // A new code; nothing while an unused one of its kind is under a minute old.
    std::optional<std::string> issueSmsCode(const std::string &phone, SmsPurpose purpose);
    // The newest code of that kind a phone can still use.
    std::optional<std::string> latestSmsCode(const std::string &phone, SmsPurpose purpose);
    // Whether `code` is the phone's live code of that kind; a wrong one
    // counts against the live code. Call outside a transaction that a
    // refusal rolls back, so the count stays.
    bool checkSmsCode(const std::string &phone, SmsPurpose purpose, const std::string &code);
    // Ends the phone's codes of that kind (after the code was used).
    void useSmsCodes(const std::string &phone, SmsPurpose purpose);

    std::string createScanCode();
    ScanStatus scanStatus(const std::string &code);
    bool confirmScan(const std::string &code, int64_t userId);
    void markScanUsed(const std::string &code);
    std::vector<std::string> pendingScanCodes();

    static std::string randomHex(size_t bytes);
    static std::string randomDigits(size_t count);

private:
    SQLite::Database &m_db;
};
