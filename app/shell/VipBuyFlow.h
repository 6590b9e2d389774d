#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

// Buying VIP from the main window, as the host's player window does: the
// purchase page goes to the default browser, opened with a one-time ticket
// from the service (never the token), and a sheet asks whether the
// payment went through; if so the session asks for the member record again
// and every screen follows its VIP state. The sheet stays, with the reason,
// while the service does not confirm the membership.
class VipBuyFlow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool sheetVisible READ sheetVisible NOTIFY stateChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)

public:
    // Hands a web address to the browser; false when it could not.
    using UrlOpener = std::function<bool(const QUrl &)>;

    static VipBuyFlow *instance();
    static VipBuyFlow *create(QQmlEngine *, QJSEngine *);

    // Replaces the browser (tests); an empty opener restores it.
    void setUrlOpener(UrlOpener opener);
    // The purchase page on the H5 base for a purchase `ticket`.
    static QUrl purchaseUrl(const QString &h5Base, const QString &ticket);

    bool sheetVisible() const { return m_sheetVisible; }
    // The member record is being asked for.
    bool checking() const { return m_checking; }
    // Why the purchase is not confirmed yet; empty otherwise.
    QString message() const { return m_message; }

    // "开通会员": the purchase page in the browser and the sheet; signed
    // out, the sign-in dialog instead.
    Q_INVOKABLE void openVip();
    // The sheet's "支付成功".
    Q_INVOKABLE void confirmPaid();
    // The sheet's "取消支付".
    Q_INVOKABLE void cancel();

signals:
    void stateChanged();
    // The service confirmed the membership and the session holds it.
    void vipConfirmed();

private:
    explicit VipBuyFlow(QObject *parent = nullptr);
    void setState(bool sheetVisible, bool checking, const QString &message);

    UrlOpener m_opener;
    bool m_sheetVisible = false;
    bool m_checking = false;
    QString m_message;
    // Answers asked for before a cancel (or a reset) are dropped.
    quint64 m_round = 0;
};
