/*
 * Runs the VIP purchase from the main window as a small state machine behind a sheet. openVip()
 * shows the sheet, fetches a ticket and opens the purchase page; confirmPaid() then refreshes the
 * member record and either closes the sheet or shows a reason. Replies arrive later, so each one
 * carries the round it was asked in and is dropped once m_round has moved on. State changes pass
 * through setState(), which notifies QML.
 */
#include "shell/VipBuyFlow.h"

#include "core/Async.h"
#include "core/Config.h"
#include "core/LoadingOverlay.h"
#include "core/Logging.h"
#include "core/ResetRegistry.h"
#include "network/QUROUserInfoViewModel.h"
#include "network/SessionClient.h"
#include "shell/DesktopBrowser.h"
#include "shell/OverlayCenter.h"

#include <QQmlEngine>

namespace {

const QString kPurchasePath = QStringLiteral("/app/PcBuyVip/#/index?ticket=");
const QString kNoTicket = QStringLiteral("无法打开购买页面，请稍后再试");
const QString kNoBrowser = QStringLiteral("无法打开浏览器，请稍后再试");
const QString kNotYetVip = QStringLiteral("暂未查到会员开通记录，请完成支付后再点击“支付成功”");
const QString kNoAnswer = QStringLiteral("网络连接失败，未能查询会员状态，请稍后再试");
const QString kUnreadable = QStringLiteral("会员状态查询失败，请稍后再试");
const QString kVipNow = QStringLiteral("会员开通成功");

bool openInDefaultBrowser(const QUrl &url)
{
    // Fully encoded text keeps the ticket's escapes intact on the way to the browser.
    return DesktopBrowser::open(url.toString(QUrl::FullyEncoded));
}

// What the sheet says when the member record did not confirm VIP.
QString reasonFor(const QUROUserInfoViewModel::MemberResult &answer)
{
    // Reached only when VIP was not confirmed, so a successful answer here means no membership was
    // found yet.
    if (answer.ok())
        return kNotYetVip;
    return answer.error().noReply() ? kNoAnswer : kUnreadable;
}

} // namespace

VipBuyFlow::VipBuyFlow(QObject *parent)
    : QObject(parent)
    , m_opener(openInDefaultBrowser)
{
}

VipBuyFlow *VipBuyFlow::instance()
{
    static VipBuyFlow *flow = [] {
        auto *created = new VipBuyFlow;
        ResetRegistry::add([created] {
            // Makes replies still under way stale, so they can't change the state after the reset.
            ++created->m_round;
            created->m_opener = openInDefaultBrowser;
            created->setState(false, false, {});
        });
        return created;
    }();
    return flow;
}

VipBuyFlow *VipBuyFlow::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void VipBuyFlow::setUrlOpener(UrlOpener opener)
{
    // An empty std::function would throw when called, so it is swapped for the default opener.
    m_opener = opener ? std::move(opener) : UrlOpener(openInDefaultBrowser);
}

QUrl VipBuyFlow::purchaseUrl(const QString &h5Base, const QString &ticket)
{
    QString base = h5Base;
    // The path starts with its own slash, so trailing ones on the base would double up.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Escapes reserved characters: a ticket "a+b/c" is sent as "a%2Bb%2Fc".
    return QUrl(base + kPurchasePath + QString::fromLatin1(QUrl::toPercentEncoding(ticket)));
}

void VipBuyFlow::openVip()
{
    const QString token = QUROUserInfoViewModel::shareInstance()->token();
    if (token.isEmpty()) {
        OverlayCenter::instance()->showSignIn();
        return;
    }
    // Starts a new round, which also disowns a member check still running; that is why checking is
    // set to false next.
    ++m_round;
    setState(true, false, {});
    async::then(SessionClient().purchaseTicket(), this, [this, round = m_round](const ServiceResult<QString> &ticket) {
        // If openVip() starts round 1 and cancel() moves to 2, the ticket reply for 1 stops here
        // and no browser opens.
        if (round != m_round)
            return;
        if (!ticket) {
            // Keeps m_checking as it is, because the user may already have pressed confirm while
            // the ticket was awaited.
            setState(true, m_checking, kNoTicket);
            return;
        }
        // The address carries the ticket: it is handed over, never logged.
        const bool opened = m_opener(purchaseUrl(Config::instance().h5WebBaseUrl, ticket.value()));
        qCInfo(lcShell).noquote() << (opened ? "default browser was successfully opened" : "the purchase page was not opened");
        if (!opened)
            setState(true, m_checking, kNoBrowser);
    });
}

void VipBuyFlow::confirmPaid()
{
    // Allows one check at a time, and none without the sheet.
    if (!m_sheetVisible || m_checking)
        return;
    setState(true, true, {});
    auto *session = QUROUserInfoViewModel::shareInstance();
    // Uses the current round without raising it, so a pending ticket reply stays valid.
    async::then(session->refreshMemberRecord(), this,
                [this, session, round = m_round](const QUROUserInfoViewModel::MemberResult &answer) {
                    if (round != m_round)
                        return;
                    // Needs both a successful reply and the session's own VIP flag.
                    if (answer.ok() && session->isVip()) {
                        qCInfo(lcShell) << "isVip: true";
                        // The sheet closes before the signal, so its handlers see the finished
                        // state.
                        setState(false, false, {});
                        LoadingOverlay::instance()->showToast(kVipNow);
                        emit vipConfirmed();
                        return;
                    }
                    setState(true, false, reasonFor(answer));
                });
}

void VipBuyFlow::cancel()
{
    // Keeps a late reply from bringing the sheet back.
    ++m_round;
    setState(false, false, {});
}

void VipBuyFlow::setState(bool sheetVisible, bool checking, const QString &message)
{
    // Equal values emit nothing; otherwise all three fields are set before the one signal they
    // share.
    if (sheetVisible == m_sheetVisible && checking == m_checking && message == m_message)
        return;
    m_sheetVisible = sheetVisible;
    m_checking = checking;
    m_message = message;
    emit stateChanged();
}

#include "moc_VipBuyFlow.cpp"
