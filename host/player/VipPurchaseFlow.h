#pragma once

#include "QURODDesktopPlayerViewItem.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Buying VIP from the player window: the purchase page goes to the browser
// and a sheet asks whether the payment went through; if so the VIP state is
// asked for again and the application is told to refresh its token.
class VipPurchaseFlow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the player window")
    Q_PROPERTY(bool sheetVisible READ sheetVisible NOTIFY sheetVisibleChanged)

public:
    using UrlOpener = std::function<bool(const QUrl &)>;
    using Notifier = std::function<void()>;

    explicit VipPurchaseFlow(QObject *parent = nullptr);

    void setRequester(QURODDesktopPlayerViewItem::Requester requester);
    void setUrlOpener(UrlOpener opener) { m_opener = std::move(opener); }
    // Sends "updateToken" to the application.
    void setTokenUpdater(Notifier updater) { m_updateToken = std::move(updater); }
    void setH5BaseUrl(const QString &base) { m_h5Base = base; }

    // The purchase page for a one-time purchase ticket.
    QUrl purchaseUrl(const QString &ticket) const;

    bool sheetVisible() const { return m_sheetVisible; }
    // The open-VIP button.
    Q_INVOKABLE void openVip();
    // The sheet's first button ("支付成功").
    Q_INVOKABLE void confirmPaid();
    // The sheet's second button ("取消支付").
    Q_INVOKABLE void cancel();

signals:
    void sheetVisibleChanged();
    // The VIP state was asked for again (it may be unchanged).
    void vipRefreshed();

private:
    void setSheetVisible(bool visible);

    QURODDesktopPlayerViewItem::Requester m_requester;
    UrlOpener m_opener;
    Notifier m_updateToken;
    QString m_h5Base;
    bool m_sheetVisible = false;
};
