/*
 * Turns a statistics event into a single GET address. report() completes its own copy of the
 * event, then flattens it into the query, which the request client sends quietly.
 */
#include "network/QUROCommonModel.h"

#include "core/Config.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoViewModel.h"
#include "network/RequestSigner.h"

namespace {

QString beaconOs()
{
#if defined(Q_OS_ANDROID)
    return QStringLiteral("Android");
#elif defined(Q_OS_IOS)
    return QStringLiteral("iOS");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QStringLiteral("Other");
#endif
}

} // namespace

void QUROCommonModel::complete(Json &event)
{
    // Keys can only be set on an object, so null, text or an array is replaced by {}.
    if (!event.is_object())
        event = Json::object();
    const auto pj = event.find("pj");
    // A caller's own "pj" survives unless it is null or "".
    if (pj == event.end() || pj->is_null() || (pj->is_string() && pj->get_ref<const std::string &>().empty()))
        event["pj"] = "zurmaMedalCoins";
    // Unlike "pj", "os" and "uid" overwrite what the caller passed; without a user id "uid" is
    // null.
    event["os"] = beaconOs().toStdString();
    const auto *session = QUROUserInfoViewModel::shareInstance();
    event["uid"] = session->hasUserId() ? toJsonText(session->userId()) : Json();
    // "did" exists only on the mobile platforms.
}

QString QUROCommonModel::beaconUrl(const Json &event)
{
    QString url = Config::instance().logBeaconUrl;
    for (auto it = event.begin(); it != event.end(); ++it)
        url += QString::fromStdString(it.key()) + QLatin1Char('=') + RequestSigner::plainText(it.value())
               + QLatin1Char('&');
    return url;
}

void QUROCommonModel::report(Json event)
{
    complete(event);
    QURODioNetWorkRequest::report(beaconUrl(event));
}
