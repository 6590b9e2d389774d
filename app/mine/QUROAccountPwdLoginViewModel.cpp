/*
 * Signs in with a name and a password digest, lets SignInClient::bindSession() handle the answer,
 * and publishes the message it returns.
 */
#include "mine/QUROAccountPwdLoginViewModel.h"

#include "core/Async.h"

#include <QCryptographicHash>

QUROAccountPwdLoginViewModel::QUROAccountPwdLoginViewModel(QObject *parent)
    : QObject(parent)
{
}

QString QUROAccountPwdLoginViewModel::passwordDigest(const QString &password)
{
    // Gives 32 lower-case hex digits; an empty password is hashed like any other.
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

void QUROAccountPwdLoginViewModel::excuteLogin(const QString &userName, const QString &password)
{
    async::then(m_client.passwordLogin(userName, passwordDigest(password)), this,
                [this](const ServiceResult<SignInClient::Login> &login) {
                    const auto message = SignInClient::bindSession(login);
                    // Without a message the answer is dropped: nothing changes and no signal goes
                    // out.
                    if (!message)
                        return;
                    m_message = *message;
                    // Emitted before signedIn(), whose listeners then find the new message in
                    // place.
                    emit changed();
                    if (login)
                        emit signedIn();
                });
}

#include "moc_QUROAccountPwdLoginViewModel.cpp"
