#pragma once

#include "network/ServiceResult.h"

#include <memory>

struct QuroQueryMesUserInfoModel;
struct QuroQueryVipInfoModel;

// The session's requests: the member record and the VIP record of the
// signed-in user. Stateless: one request per function, results as values.
class SessionClient
{
public:
    static const QString kMemberPath; // "/mes/queryMesUserInfo"
    static const QString kVipPath;    // "/mes/queryMesVipInfo"

    // The envelope's body, whatever its code.
    ServiceFuture<std::shared_ptr<const QuroQueryMesUserInfoModel>> memberRecord() const;
    // Read from the top level of the answer, not from the envelope's body.
    ServiceFuture<std::shared_ptr<const QuroQueryVipInfoModel>> vipRecord() const;
};
