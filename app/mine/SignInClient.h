#pragma once

#include "network/ServiceResult.h"

#include <QString>

#include <memory>
#include <optional>

struct QUROUserInfoModel;

// The sign-in requests. Stateless: one request per function, results as
// values. A sign-in answers the login record; a refusal fails with the
// reply's "msgInfo" (no reply: noReply()).
class SignInClient
{
public:
    using Login = std::shared_ptr<const QUROUserInfoModel>;

    static constexpr const char *kScanPending = "URM00006";

    // The state of a scan code.
    struct ScanState
    {
        enum class Kind {
            Pending,   // not confirmed yet
            Confirmed, // `login` holds the record
            Spent,     // expired, refused, or confirmed with a record that cannot be read
        };
        Kind kind = Kind::Pending;
        Login login;
    };

    // "userPwd" is the digest of the password.
    ServiceFuture<Login> passwordLogin(const QString &userName, const QString &passwordDigest) const;
    ServiceFuture<Login> smsLogin(const QString &phone, const QString &smsCode) const;
    ServiceFuture<Done> sendSmsCode(const QString &phone) const;
    // A new, non-empty scan code.
    ServiceFuture<QString> createScanCode() const;
    // Polls without the loading overlay.
    ServiceFuture<ScanState> scanResult(const QString &scanCode) const;

    // A sign-in answer: a non-null "body" is the login record, whatever the
    // code; a body that cannot be read fails with the reply's message, or
    // "登录信息无法识别" without one.
    static ServiceResult<Login> loginFrom(const HttpResult &answer);

    // Hands a sign-in result to the session. Returns the message to show
    // (empty after a sign-in), or nothing when no reply came.
    static std::optional<QString> bindSession(const ServiceResult<Login> &login);
};
