#pragma once

#include "mine/SignInClient.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Sign-in by account name and password.
class QUROAccountPwdLoginViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    explicit QUROAccountPwdLoginViewModel(QObject *parent = nullptr);

    QString message() const { return m_message; }

    // Sends without local checks; the password goes as the MD5 of its UTF-8 bytes.
    Q_INVOKABLE void excuteLogin(const QString &userName, const QString &password);

    static QString passwordDigest(const QString &password);

signals:
    void changed();
    void signedIn();

private:
    SignInClient m_client;
    QString m_message;
};
