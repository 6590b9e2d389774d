#pragma once

#include "network/ServiceResult.h"

#include <memory>

struct QuroQueryMesUserInfoModel;
struct QuroQueryVipInfoModel;

// The session's requests: the member record and the VIP record of the
// signed-in user, the one-time purchase ticket, and signing out at the
// service. Stateless: one request per function, results as values.
class SessionClient
{
public:
    static const QString kMemberPath; // "/mes/queryMesUserInfo"
    static const QString kVipPath;    // "/mes/queryMesVipInfo"
    static const QString kTicketPath; // "/urm/purchaseTicket"
    static const QString kLogoutPath; // "/urm/logout"

    // The envelope's body, whatever its code.
    ServiceFuture<std::shared_ptr<const QuroQueryMesUserInfoModel>> memberRecord() const;
    // Read from the top level of the answer, not from the envelope's body.
    ServiceFuture<std::shared_ptr<const QuroQueryVipInfoModel>> vipRecord() const;
    // A ticket that opens the purchase page once, for a few minutes.
    ServiceFuture<QString> purchaseTicket() const;
    // Ends the current token at the service (sent with it, quietly).
    ServiceFuture<Done> logout() const;
};
