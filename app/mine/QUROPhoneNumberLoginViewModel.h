/*
 * Offers phone sign-in to QML through read-only properties that share one changed signal, so each
 * update makes a page read them all again. The phone number and code are passed in with each call
 * and are not kept as fields.
 */
#pragma once

#include "mine/SignInClient.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

// Sign-in by phone number and SMS code, with the resend countdown.
class QUROPhoneNumberLoginViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString smsButtonLabel READ smsButtonLabel NOTIFY changed)
    Q_PROPERTY(bool smsButtonEnabled READ smsButtonEnabled NOTIFY changed)

public:
    // The full wait is kCountdownTicks times `tick`, 60 seconds by default; a smaller tick
    // shortens it.
    explicit QUROPhoneNumberLoginViewModel(QObject *parent = nullptr,
                                           std::chrono::milliseconds tick = std::chrono::seconds(1));

    QString message() const { return m_message; }
    QString smsButtonLabel() const { return m_smsLabel; }
    bool smsButtonEnabled() const { return m_smsEnabled; }

    Q_INVOKABLE static bool isValidPhone(const QString &phone);
    Q_INVOKABLE void excuteRequestSendSmsCode(const QString &phone);
    Q_INVOKABLE void excuteLogin(const QString &phone, const QString &code);

    static constexpr int kCountdownTicks = 60;

signals:
    void changed();
    void signedIn();

private:
    void scheduleTimeout();
    void handleTimeout(const QString &label);

    SignInClient m_client;
    QString m_message;
    // Seen only before the first countdown; afterwards the label reads 发送验证码.
    QString m_smsLabel = QStringLiteral("获取验证码");
    // Turns false after a successful send and true again on the last tick.
    bool m_smsEnabled = true;
    QTimer m_countdown;
    int m_ticks = 0;
};
