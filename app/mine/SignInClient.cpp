/*
 * Sends the sign-in requests and turns the answers into typed results. Password and SMS login
 * share one helper that reads the answer through loginFrom, and scanResult uses loginFrom too once
 * a code has been answered. The requests themselves do not start a session: a login takes effect
 * when it is bound to the shared user info, by bindSession or by the caller.
 */
#include "mine/SignInClient.h"

#include "core/Logging.h"
#include "network/QUROUserInfoModel.h"
#include "network/QUROUserInfoViewModel.h"

namespace {

const QString kUnreadableLogin = QStringLiteral("登录信息无法识别");

ServiceFuture<SignInClient::Login> login(const QString &path, const Json &params)
{
    return service::map(service::postEnvelope(path, params),
                        [](const std::shared_ptr<const HttpResult> &answer) { return SignInClient::loginFrom(*answer); });
}

} // namespace

ServiceResult<SignInClient::Login> SignInClient::loginFrom(const HttpResult &answer)
{
    // Filled in before the body is looked at, because both ways to fail pass on the service's code
    // and message.
    NetworkException refused;
    refused.msgCd = answer.msgCd;
    refused.msgInfo = answer.msgInfo;
    if (answer.body.is_null())
        return refused;
    const auto record = QUROUserInfoModel::fromJson(answer.body);
    if (record)
        return record.value();
    qCWarning(lcSession).noquote() << "登录信息无法解析：" << record.error().toString();
    // The service's own message is kept; the fixed text only fills in for a missing or empty one.
    if (refused.msgInfo.value_or(QString()).isEmpty())
        refused.msgInfo = kUnreadableLogin;
    return refused;
}

std::optional<QString> SignInClient::bindSession(const ServiceResult<Login> &login)
{
    // Gives nothing when the error reports no reply, otherwise the service's message. After a
    // successful bind the string is empty.
    if (!login)
        return login.error().noReply() ? std::nullopt : std::optional(login.error().msgInfo.value_or(QString()));
    QUROUserInfoViewModel::shareInstance()->bindUserInfoModel(login.value());
    return QString();
}

ServiceFuture<SignInClient::Login> SignInClient::passwordLogin(const QString &userName, const QString &passwordDigest) const
{
    Json params = Json::object();
    params["userName"] = userName.toStdString();
    // Goes out as given; no hashing is done here.
    params["userPwd"] = passwordDigest.toStdString();
    params["clientType"] = "1";
    return login(QStringLiteral("/urm/login"), params);
}

ServiceFuture<SignInClient::Login> SignInClient::smsLogin(const QString &phone, const QString &smsCode) const
{
    Json params = Json::object();
    params["userName"] = phone.toStdString();
    params["userNick"] = "";
    params["userPwd"] = "";
    params["clientType"] = "";
    params["smsCode"] = smsCode.toStdString();
    // Template and area code equal those in sendSmsCode, so a code is requested and redeemed under
    // the same values. Change them together.
    params["smsTempCode"] = "SMS0008";
    params["phoneAreaCode"] = "86";
    return login(QStringLiteral("/urm/mobileVerificationCodeLogin"), params);
}

ServiceFuture<Done> SignInClient::sendSmsCode(const QString &phone) const
{
    Json params = Json::object();
    params["phoneAreaCode"] = "86";
    params["mobile"] = phone.toStdString();
    params["smsTempCode"] = "SMS0008";
    return service::map(service::postEnvelope(QStringLiteral("/common/sendSmsCode"), params),
                        [](const std::shared_ptr<const HttpResult> &answer) -> ServiceResult<Done> {
                            // Success is judged by the message code alone; the body is not read.
                            if (answer->msgCd == QStringLiteral("00000"))
                                return Done{};
                            NetworkException refused;
                            refused.msgCd = answer->msgCd;
                            refused.msgInfo = answer->msgInfo;
                            return refused;
                        });
}

ServiceFuture<QString> SignInClient::createScanCode() const
{
    return service::map(service::postEnvelope(QStringLiteral("/urm/createScanCode")),
                        [](const std::shared_ptr<const HttpResult> &answer) -> ServiceResult<QString> {
                            const Json &code = answer->body;
                            // The type test must come first, since get_ref asks for a string and
                            // must not run on another kind of value.
                            if (!code.is_string() || code.get_ref<const std::string &>().empty())
                                return service::unreadable(QStringLiteral("body: expected a scan code"));
                            return QString::fromStdString(code.get<std::string>());
                        });
}

ServiceFuture<SignInClient::ScanState> SignInClient::scanResult(const QString &scanCode) const
{
    Json params = Json::object();
    params["scanCode"] = scanCode.toStdString();
    return service::map(service::postEnvelope(QStringLiteral("/urm/scanResult"), params, false),
                        [](const std::shared_ptr<const HttpResult> &answer) -> ServiceResult<ScanState> {
                            // Both conditions are needed: an empty body with any other message
                            // code counts as spent.
                            if (answer->body.is_null() && answer->msgCd == QLatin1String(kScanPending))
                                return ScanState{};
                            // A code is answered once: a record that cannot be
                            // read spends it as surely as an expiry.
                            const auto login = answer->body.is_null() ? ServiceResult<Login>(NetworkException{})
                                                                      : loginFrom(*answer);
                            // Returned as a value, not as an error, because the view model ignores
                            // errors and keeps polling, whereas a spent code has to end the
                            // polling.
                            if (!login)
                                return ScanState{ScanState::Kind::Spent, nullptr};
                            return ScanState{ScanState::Kind::Confirmed, login.value()};
                        });
}
