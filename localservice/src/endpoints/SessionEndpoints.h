#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

#include <nlohmann/json.hpp>

// Sign-in (password, SMS code, QR scan code) and the member and VIP records.
class SessionEndpoints {
public:
    explicit SessionEndpoints(ServiceContext &ctx);
    void addTo(RouteTable &table);

    // The login record handed to the client after any successful sign-in.
    nlohmann::ordered_json loginRecord(const UserRecord &user, const std::string &token) const;
    nlohmann::ordered_json memberRecord(const UserRecord &user) const;
    nlohmann::ordered_json vipRecord(const UserRecord &user) const;

private:
    Reply passwordLogin(RequestContext &c);
    Reply smsLogin(RequestContext &c);
    Reply sendSmsCode(RequestContext &c);
    Reply createScanCode(RequestContext &c);
    Reply payByTicket(RequestContext &c);
    Reply scanResult(RequestContext &c);
    UserRecord signInNewPhone(const std::string &phone);

    ServiceContext &m_ctx;
};
