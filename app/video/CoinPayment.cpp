/*
 * Runs the coin purchase of a lesson from opening the dialog to the finished order. start() loads
 * the balance and shows the dialog, requestCode() has the code sent, and submit() places the order
 * once the local checks pass. All service work goes through the page's proxy, and its answers
 * arrive later in callbacks. Pages to open are only announced, through routeRequested.
 */
#include "video/CoinPayment.h"

#include "core/Async.h"
#include "core/OperatingSystem.h"
#include "network/QUROUserInfoViewModel.h"
#include "video/VideoViewProxy.h"
#include "video/ZurMaBi.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kSignInRoute = QStringLiteral("mine/tologin");
const QString kWalletRoute = QStringLiteral("mine/userWallet");

// The balance shown for this platform: the larger one on the desktop.
double balanceFor(const ZurMaBi &coins, const QString &platform)
{
    // A balance the service left out counts as 0, so on the desktop 30 and none gives 30.
    const double android = coins.androidBal.value_or(0);
    const double apple = coins.appleBal.value_or(0);
    if (platform == QLatin1String("android"))
        return android;
    if (platform == QLatin1String("ios"))
        return apple;
    return std::max(android, apple);
}

} // namespace

CoinPayment::CoinPayment(QObject *parent)
    : QObject(parent)
    , m_codeWait(new ResendCountdown(this))
    , m_pin(new ParentalPinCheck(this))
{
    // codeWait() reads the countdown directly, so its change signal is passed on for the property.
    connect(m_codeWait, &ResendCountdown::changed, this, &CoinPayment::codeWaitChanged);
}

void CoinPayment::setProxy(VideoViewProxy *proxy)
{
    m_proxy = proxy;
}

void CoinPayment::setVisible(bool visible)
{
    // A code and a PIN are typed for one dialog; the resend wait runs on.
    setCode({});
    m_pin->clear();
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void CoinPayment::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    emit codeChanged();
}

void CoinPayment::requestCode()
{
    // Ignored while the dialog is hidden or a wait is running, so repeated clicks do not send more
    // codes.
    if (!m_visible || m_codeWait->remaining() > 0 || !m_proxy)
        return;
    async::then(m_proxy->requestOrderSmsCode(), this, [this](bool sent) {
        // The wait starts only after a code was really sent; after a failure the user can ask
        // again at once.
        if (sent)
            m_codeWait->start();
    });
}

void CoinPayment::start()
{
    if (!QUROUserInfoViewModel::shareInstance()->signedIn()) {
        emit routeRequested(kSignInRoute);
        return;
    }
    const auto info = m_proxy ? m_proxy->paymentInfo() : std::nullopt;
    if (!info || !info->needPay)
        return;
    // The price is captured with the request, so the terms show the amount that was read before
    // the balance was loaded.
    async::then(m_proxy->loadZurMaBi(), this, [this, price = info->price](const ServiceResult<std::shared_ptr<const ZurMaBi>> &coins) {
        if (!coins.ok())
            return; // no dialog without a balance
        m_price = price;
        m_balance = balanceFor(*coins.value(), operatingSystemName());
        // The terms are announced before the dialog opens, so it never appears with the previous
        // lesson's amounts.
        emit termsChanged();
        setVisible(true);
    });
}

void CoinPayment::submit()
{
    static const QRegularExpression sixDigits(QStringLiteral("^\\d{6}$"));
    if (!m_visible || !m_proxy || !canPay() || !sixDigits.match(m_code).hasMatch())
        return;
    // The PIN is checked last, so it is not consulted while the code or balance would stop the
    // order anyway.
    if (!m_pin->accept())
        return;
    async::then(m_proxy->buyEducationVideo(m_proxy->purchaseId(), operatingSystemName(), m_code), this, [this](bool bought) {
        if (!bought)
            return; // the dialog stays open
        // Closing comes first, so listeners of succeeded() find the dialog hidden and the code
        // cleared.
        setVisible(false);
        emit succeeded();
    });
}

void CoinPayment::recharge()
{
    if (!QUROUserInfoViewModel::shareInstance()->signedIn()) {
        emit routeRequested(kSignInRoute);
        return;
    }
    emit routeRequested(kWalletRoute);
    setVisible(false);
}

void CoinPayment::close()
{
    setVisible(false);
}

#include "moc_CoinPayment.cpp"
