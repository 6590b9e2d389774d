#include "mine/QUROAccountPwdLoginViewModel.h"

#include "core/Async.h"
#include "mine/SignInReply.h"
#include "network/QURODioNetWorkRequest.h"

#include <QCryptographicHash>

QUROAccountPwdLoginViewModel::QUROAccountPwdLoginViewModel(QObject *parent)
    : QObject(parent)
{
}

QString QUROAccountPwdLoginViewModel::passwordDigest(const QString &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

void QUROAccountPwdLoginViewModel::excuteLogin(const QString &userName, const QString &password)
{
    Json params = Json::object();
    params["userName"] = userName.toStdString();
    params["userPwd"] = passwordDigest(password).toStdString();
    params["clientType"] = "1";
    async::then(QURODioNetWorkRequest::POST_RequestForResponse(QStringLiteral("/urm/login"), params), this,
                [this](const HttpReply &reply) {
                    const auto outcome = SignInReply::apply(reply, m_message);
                    if (outcome == SignInReply::Outcome::NoReply)
                        return;
                    emit changed();
                    if (outcome == SignInReply::Outcome::SignedIn)
                        emit signedIn();
                });
}
