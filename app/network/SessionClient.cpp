/*
 * Sends the session's four requests and turns each reply into a typed value with service::map,
 * which also reports a reply its function cannot read. The replies enter at different levels: the
 * member record comes from an envelope of any code, the VIP record from the whole answer, the
 * ticket from the body of a success. Signing out bypasses service::post and the reporting done
 * there.
 */
#include "network/SessionClient.h"

#include "core/Logging.h"
#include "network/HttpResultUtils.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QuroQueryMesUserInfoModel.h"
#include "network/QuroQueryVipInfoModel.h"

#include <algorithm>

const QString SessionClient::kMemberPath = QStringLiteral("/mes/queryMesUserInfo");
const QString SessionClient::kVipPath = QStringLiteral("/mes/queryMesVipInfo");
const QString SessionClient::kTicketPath = QStringLiteral("/urm/purchaseTicket");
const QString SessionClient::kLogoutPath = QStringLiteral("/urm/logout");

namespace {

// A copy of `json` fit for a log line: secret members are masked.
Json redacted(Json json)
{
    // Names must match exactly, case included; they are looked for at every depth.
    static const char *const secretKeys[] = {"token", "sign", "accessKeyId", "accessKeySecret", "securityToken"};
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            const bool secret = std::any_of(std::begin(secretKeys), std::end(secretKeys),
                                            [&](const char *key) { return it.key() == key; });
            // A secret is masked whole, even if it is an object or array.
            // {"user":{"token":"abc","id":7}} becomes {"user":{"token":"***","id":7}}.
            it.value() = secret ? Json("***") : redacted(std::move(it.value()));
        }
    } else if (json.is_array()) {
        for (auto &item : json)
            item = redacted(std::move(item));
    }
    return json;
}

} // namespace

ServiceFuture<std::shared_ptr<const QuroQueryMesUserInfoModel>> SessionClient::memberRecord() const
{
    // With post() a refusal code would end here as a failure and its body would never reach
    // record().
    return service::map(service::postEnvelope(kMemberPath), [](const std::shared_ptr<const HttpResult> &envelope) {
        return service::record<QuroQueryMesUserInfoModel>(envelope->body);
    });
}

ServiceFuture<std::shared_ptr<const QuroQueryVipInfoModel>> SessionClient::vipRecord() const
{
    return service::map(service::postAnswer(kVipPath), [](const Json &answer) {
        if (lcNetBody().isDebugEnabled())
            qCDebug(lcNetBody).noquote() << "打印一下 vip 信息：" << QString::fromStdString(redacted(answer).dump());
        return service::record<QuroQueryVipInfoModel>(answer);
    });
}

ServiceFuture<QString> SessionClient::purchaseTicket() const
{
    return service::map(service::post(kTicketPath), [](const Json &body) -> ServiceResult<QString> {
        const auto ticket = body.is_object() ? body.find("ticket") : body.end();
        // The type is tested before get<std::string>(), which throws on anything but text. An
        // empty ticket fails like a missing one.
        if (!body.is_object() || ticket == body.end() || !ticket->is_string() || ticket->get<std::string>().empty())
            return service::unreadable(QStringLiteral("ticket: expected text"));
        return QString::fromStdString(ticket->get<std::string>());
    });
}

// A failure passes through map() unreported, since map() reports only what its own function
// returns; the caller still receives it.
ServiceFuture<Done> SessionClient::logout() const
{
    // The user is signed out here whatever the service answers: no toast.
    return service::map(QURODioNetWorkRequest::postQuietly(kLogoutPath).then(QtFuture::Launch::Sync, &HttpResultUtils::body),
                        [](const Json &) -> ServiceResult<Done> { return Done{}; });
}
