#pragma once

#include <cstdint>
#include <string>

// One account as stored.
struct UserRecord {
    int64_t id = 0;
    std::string userId;
    std::string zurId;
    std::string userName;
    std::string phone;
    std::string babyName;
    std::string userIcon;
    bool vip = false;
    std::string vipExpire;   // yyyy-MM-dd HH:mm:ss, empty when never VIP
    std::string createTime;  // yyyy-MM-dd HH:mm:ss
};
