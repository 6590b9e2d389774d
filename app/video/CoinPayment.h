#pragma once

#include "parental/ParentalPinCheck.h"
#include "video/ResendCountdown.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class VideoViewProxy;

// Buying the current lesson with coins: the order amount against the
// balance, the order code sent to the user's phone, the parent's PIN while
// one is set, and the order. The dialog shows while `visible`.
class CoinPayment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the detail page's view model")
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    // The order amount and the balance are read together, as the terms.
    Q_PROPERTY(double price READ price NOTIFY termsChanged)
    Q_PROPERTY(double balance READ balance NOTIFY termsChanged)
    Q_PROPERTY(bool canPay READ canPay NOTIFY termsChanged)
    // The order code the user typed; the order is sent only with six digits.
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    // Seconds until another order code may be asked for (0: now).
    Q_PROPERTY(int codeWait READ codeWait NOTIFY codeWaitChanged)
    // The parent's PIN, asked with the order while one is set.
    Q_PROPERTY(ParentalPinCheck *parentalPin READ parentalPin CONSTANT)

public:
    explicit CoinPayment(QObject *parent = nullptr);

    // The proxy of the page: what the lesson costs, the balance, the order.
    void setProxy(VideoViewProxy *proxy);

    bool visible() const { return m_visible; }
    double price() const { return m_price; }
    double balance() const { return m_balance; }
    bool canPay() const { return m_balance > m_price; }
    QString code() const { return m_code; }
    void setCode(const QString &code);
    int codeWait() const { return m_codeWait->remaining(); }
    ParentalPinCheck *parentalPin() const { return m_pin; }

    // Asks the service to send the order code to the user's phone.
    Q_INVOKABLE void requestCode();
    // Signed out: sign in. Otherwise, for a lesson that must be bought,
    // loads the balance and shows the dialog.
    Q_INVOKABLE void start();
    // Orders with a six-digit code, enough coins and the parent's PIN.
    Q_INVOKABLE void submit();
    // Signed out: sign in. Otherwise the wallet, and the dialog closes.
    Q_INVOKABLE void recharge();
    Q_INVOKABLE void close();

signals:
    void visibleChanged();
    void termsChanged();
    void codeChanged();
    void codeWaitChanged();
    // The dialog closed after a successful order.
    void succeeded();
    // A page of the app to open, e.g. "mine/tologin".
    void routeRequested(const QString &routePath);

private:
    void setVisible(bool visible);

    QPointer<VideoViewProxy> m_proxy;
    bool m_visible = false;
    double m_price = 0;
    double m_balance = 0;
    QString m_code;
    ResendCountdown *m_codeWait;
    ParentalPinCheck *m_pin;
};
