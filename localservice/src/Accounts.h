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

    static constexpr int kScanLifetimeSeconds = 180;
    static constexpr int kSmsLifetimeSeconds = 300;

    explicit Accounts(SQLite::Database &db);

    int64_t create(const NewUser &user);
    std::optional<UserRecord> byId(int64_t id);
    std::optional<UserRecord> byLogin(const std::string &nameOrPhone);
    std::optional<UserRecord> byToken(const std::string &token);
    bool passwordMatches(int64_t id, const std::string &passwordMd5);
    // A new account for a phone number signing in by SMS for the first time.
    UserRecord createForPhone(const std::string &phone, const std::string &defaultIcon);
    std::string issueToken(int64_t id);
    void setVip(int64_t id, const std::string &expire);
    int64_t wornMedal(int64_t id);
    void setWornMedal(int64_t id, int64_t seq);

    std::string issueSmsCode(const std::string &phone);
    std::optional<std::string> latestSmsCode(const std::string &phone);
    bool consumeSmsCode(const std::string &phone, const std::string &code);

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
