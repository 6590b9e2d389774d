/*
 * Runs the purchase in two steps that share one sheet flag and one requester. openVip() shows the
 * sheet, fetches a ticket and passes the page address to the opener. confirmPaid() hides the sheet
 * and asks for the user's state, which it stores before telling the token updater and the
 * vipRefreshed() listeners. cancel() just hides the sheet.
 */
#include "VipPurchaseFlow.h"

#include "HostApiBase.h"
#include "MapReader.h"
#include "PlayerLogging.h"
#include "QURODesktopNetWorking.h"
#include "QUROUserInfoManager.h"

#include <cstdio>

VipPurchaseFlow::VipPurchaseFlow(QObject *parent)
    : QObject(parent)
    , m_h5Base(kH5WebBaseUrl())
{
    // An empty requester selects the default one, so m_requester is callable from construction on.
    setRequester({});
}

void VipPurchaseFlow::setRequester(QURODDesktopPlayerViewItem::Requester requester)
{
    if (!requester) {
        requester = [](const QString &path, const QVariantMap &params, QObject *context,
                       QURODDesktopPlayerViewItem::Success success, QURODDesktopPlayerViewItem::Failure failure) {
            QURODesktopNetWorking::instance()->request(path, params, context, std::move(success), std::move(failure));
        };
    }
    m_requester = std::move(requester);
}

QUrl VipPurchaseFlow::purchaseUrl(const QString &ticket) const
{
    QString base = m_h5Base;
    // Strips every trailing slash because the path brings its own: "base//" becomes "base", then
    // "base/app/PcBuyVip/".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Encoding keeps reserved characters from splitting the query: "a+b&c" becomes "a%2Bb%26c".
    // The result is plain ASCII, so Latin-1 loses nothing.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(ticket));
    return QUrl(base + QStringLiteral("/app/PcBuyVip/#/index?ticket=") + encoded);
}

void VipPurchaseFlow::openVip()
{
    // Shown before the reply arrives and left up if the request fails; confirmPaid() or cancel()
    // takes it down.
    setSheetVisible(true);
    // The page opens with a one-time ticket from the service, never the token.
    m_requester(
        QStringLiteral("/urm/purchaseTicket"), {}, this,
        [this](const QVariantMap &reply) {
            const QString ticket = mapreader::text(mapreader::map(reply, "body"), "ticket");
            if (ticket.isEmpty()) {
                qCWarning(lcHostPlayer).noquote()
                    << QStringLiteral("请求数据失败，Error info: ") + mapreader::text(reply, "msgInfo");
                return;
            }
            // The address carries the ticket: it is handed over, never logged.
            if (m_opener && m_opener(purchaseUrl(ticket)))
                std::printf("default browser was successfully opened\n");
        },
        [](const QString &error) {
            qCWarning(lcHostPlayer).noquote() << QStringLiteral("请求数据失败，Error info: ") + error;
        });
}

void VipPurchaseFlow::confirmPaid()
{
    // Hidden at once, whatever the reply turns out to be.
    setSheetVisible(false);
    m_requester(
        QStringLiteral("/mes/queryMesUserInfo"), {}, this,
        [this](const QVariantMap &reply) {
            qCDebug(lcHostPlayerBody) << reply;
            const QVariantMap body = mapreader::map(reply, "body");
            // Tests that the key is present, not its value: isVip false still goes on to the
            // update, while a missing key leaves the stored state alone.
            if (!body.contains(QStringLiteral("isVip"))) {
                qCWarning(lcHostPlayer).noquote()
                    << QStringLiteral("请求数据失败，Error info: ") + mapreader::text(reply, "msgInfo");
                return;
            }
            // Stored first, so the updater and the signal's listeners already read the new state.
            QUROUserInfoManager::instance()->setIsVip(mapreader::boolean(body, "isVip"));
            if (m_updateToken)
                m_updateToken();
            qCInfo(lcHostPlayer).noquote() << "isVip:" << QUROUserInfoManager::instance()->isVip();
            emit vipRefreshed();
        },
        [](const QString &error) {
            qCWarning(lcHostPlayer).noquote() << QStringLiteral("请求数据失败，Error info: ") + error;
        });
}

void VipPurchaseFlow::cancel()
{
    setSheetVisible(false);
}

void VipPurchaseFlow::setSheetVisible(bool visible)
{
    // Setting the same value emits nothing, so cancel() on a hidden sheet has no effect.
    if (visible == m_sheetVisible)
        return;
    m_sheetVisible = visible;
    emit sheetVisibleChanged();
}

#include "moc_VipPurchaseFlow.cpp"
