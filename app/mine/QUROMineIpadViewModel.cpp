/*
 * Builds the personal centre from fixed cell tables, the session, the unread message count and the
 * watch history. The constructor connects the session, unread and retry signals, then excuteInit
 * fills the grids and asks for data. A session change runs updateFetchUserInfos, which adjusts the
 * sign-out cell, rebinds the user block and asks for the history again. The load state becomes
 * loaded only when the history has answered and no member record failure is pending. A tapped cell
 * ends in a bridge route, an in-app page or the sign-out signal.
 */
#include "mine/QUROMineIpadViewModel.h"

#include "mine/UnreadMessages.h"
#include "core/Async.h"
#include "core/Config.h"
#include "core/Logging.h"
#include "network/QUROUserInfoViewModel.h"
#include "network/QuroQueryMesUserInfoModel.h"
#include "shell/Navigator.h"
#include "shell/Platform.h"
#include "shell/QUROMethodChannel.h"
#include "shell/VipBuyFlow.h"
#include "uisection/QUROGlobalSectionTemplateProgrammeViewModel.h"

#include <QUrl>

namespace {

constexpr int kHistoryCount = 6;

// Decides how itemOf reads a cell's `where`: Route adds the route prefix, Mall wraps a web address
// in the web page route, Page keeps it for the navigator, and SignOut keeps it as a marker that
// tapItem compares.
enum class Target { Route, Mall, Page, SignOut };

struct Cell
{
    const char *label;
    const char *icon;
    Target target;
    const char *where;
};

constexpr Cell kTopFunctions[] = {
    {"会员中心", "mine_vip", Target::Route, "mine/vipCenter"},
    {"徽章系统", "mine_medal", Target::Page, "medal"},
    {"祖尔玛币", "mine_zurmacoins", Target::Page, "zurmacoinstaskcenter"},
    {"智能生活", "mine_smart_life", Target::Route, "mine/smartlifepage"},
};

constexpr Cell kOrders[] = {
    {"待付款", "mine_pending_payment", Target::Mall, "/pages/order/list?status=WAITPAY&hideShare=1"},
    {"待发货", "mine_bedelivered", Target::Mall, "/pages/order/list?status=WAITDELIVER&hideShare=1"},
    {"待收货", "mine_pending_receipt", Target::Mall, "/pages/order/list?status=WAITTAKE&hideShare=1"},
    {"评价", "mine_evaluation", Target::Mall, "/pages/order/list?status=ISESTIMATE&hideShare=1"},
    {"退款/售后", "mine_refund", Target::Mall, "/pages/afterSale/list?hideShare=1"},
};
constexpr const char *kOrdersMore = "/pages/order/list?status=ALL&hideShare=1";

constexpr Cell kServices[] = {
    {"我的足迹", "mine_footprint", Target::Route, "mine/goodshistory"},
    {"收货地址", "mine_shipping_address", Target::Mall, "/pages/address/list?hideShare=1"},
    {"优惠券", "mine_coupon", Target::Mall, "/pages/coupons/coupons-mine?hideShare=1"},
    {"我的钱包", "mine_my_purse", Target::Route, "mine/walletpage"},
    {"我的课程", "mine_my_courses", Target::Route, "user/orderList"},
    {"我的收藏", "mine_my_collection", Target::Page, "mine/collectpage"},
    {"我的参与", "mine_participation", Target::Route, "mine/partakepage"},
    {"我的购买", "mine_purchases", Target::Route, "mine/purchasepage"},
    {"消息中心", "mine_message_center", Target::Page, "mine/messagecenterpage"},
    {"历史记录", "mine_history_record", Target::Page, "mine/historypage"},
    {"我的缓存", "mine_cache", Target::Page, "mine/cachepage"},
    {"意见反馈", "mine_feedback", Target::Route, "mine/feedbackpage"},
    {"设置", "mine_setup", Target::Page, "mine/setting"},
    {"机构入驻", "mine_mechanism", Target::Route, "art/orgJoin"},
};
// The cell that carries the unread message count.
constexpr const char *kMessagesPage = "mine/messagecenterpage";
constexpr Cell kSignOutCell{"退出登录", "mine_exit", Target::SignOut, QUROSubmoduleFunctionItem::kSignOut};

struct CountCell
{
    const char *label;
    // A pointer to member, so that one loop can read a different field of the user record for each
    // cell.
    qint64 QuroQueryMesUserInfoModel::*count;
    const char *route;
};

constexpr CountCell kCounts[] = {
    {"粉丝", &QuroQueryMesUserInfoModel::fansNumber, "mine/fanspage"},
    {"关注", &QuroQueryMesUserInfoModel::followNumber, "mine/focuspage"},
    {"获赞", &QuroQueryMesUserInfoModel::getLisksNumber, "mine/commentList"},
    {"喜欢", &QuroQueryMesUserInfoModel::likesNumber, "mine/likepage"},
};

// Sets either the route or the page, not both. tapItem relies on this, because a page there wins
// over a route.
QUROSubmoduleFunctionItem itemOf(const Cell &cell)
{
    QUROSubmoduleFunctionItem item;
    item.label = QString::fromUtf8(cell.label);
    item.icon = QStringLiteral("images/mine/%1.svg").arg(QLatin1String(cell.icon));
    const QString where = QString::fromUtf8(cell.where);
    switch (cell.target) {
    case Target::Route:
        item.route = QUROMineIpadViewModel::routeUri(where);
        break;
    case Target::Mall:
        item.route = QUROMineIpadViewModel::mallPage(where);
        break;
    case Target::Page:
        item.page = where;
        break;
    case Target::SignOut:
        item.route = where;
        break;
    }
    return item;
}

// Taking the array by reference keeps its length, so a row added to a table needs no count changed
// elsewhere.
template <std::size_t N>
QList<QUROSubmoduleFunctionItem> itemsOf(const Cell (&cells)[N])
{
    QList<QUROSubmoduleFunctionItem> items;
    for (const Cell &cell : cells)
        items << itemOf(cell);
    return items;
}

QUROUserInfoViewModel &session()
{
    return *QUROUserInfoViewModel::shareInstance();
}

} // namespace

QUROMineIpadViewModel::QUROMineIpadViewModel(QObject *parent)
    : QObject(parent)
    , m_orders(5, QStringLiteral("我的订单"), QStringLiteral("全部订单 >"), mallPage(QString::fromLatin1(kOrdersMore)))
{
    // Must exist before excuteInit: a signed-out start reaches setLoaded while the constructor is
    // still running.
    m_loadState = new LoadState(this);
    connect(m_loadState, &LoadState::retryRequested, this, &QUROMineIpadViewModel::retryLoad);
    connect(&session(), &QUROUserInfoViewModel::sessionChanged, this, &QUROMineIpadViewModel::updateFetchUserInfos);
    connect(&session(), &QUROUserInfoViewModel::mesUserInfoFailed, this, &QUROMineIpadViewModel::memberRecordFailed);
    connect(UnreadMessages::instance(), &UnreadMessages::countChanged, this, &QUROMineIpadViewModel::showUnreadCount);
    excuteInit();
}

QString QUROMineIpadViewModel::routeUri(const QString &path)
{
    return Config::instance().routePrefix() + path;
}

QString QUROMineIpadViewModel::mallPage(const QString &path)
{
    // One "/" between the base and the page path.
    QString base = Config::instance().mallWebBaseUrl;
    // Only a doubled slash is repaired: a base ending in "/" loses it before
    // "/pages/address/list". If neither side has one, none is added.
    if (base.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/')))
        base.chop(1);
    const QString address = base + path;
    // Encoded so that the page's own query stays inside webUrl: "status=ALL&hideShare=1" becomes
    // "status%3DALL%26hideShare%3D1". Unencoded, the "&" would end webUrl and make hideShare a
    // parameter of the outer route.
    return routeUri(QStringLiteral("activity/web?webUrl=")
                    + QString::fromLatin1(QUrl::toPercentEncoding(address)));
}

void QUROMineIpadViewModel::excuteInit()
{
    m_topFunctions.setItems(itemsOf(kTopFunctions));
    m_orders.setItems(itemsOf(kOrders));
    // Has to come before the two calls below, since both edit the cells already in this grid.
    // Setting the table later would drop the unread count and the sign-out cell.
    m_services.setItems(itemsOf(kServices));
    showUnreadCount();
    updateFetchUserInfos();
}

void QUROMineIpadViewModel::showUnreadCount()
{
    // Works on a copy and hands it back only when the number differs, so a repeated count does not
    // reset the grid.
    auto services = m_services.items();
    const int count = UnreadMessages::instance()->count();
    for (QUROSubmoduleFunctionItem &item : services) {
        if (item.page != QLatin1String(kMessagesPage) || item.count == count)
            continue;
        item.count = count;
        m_services.setItems(std::move(services));
        // The list has just been moved away, so the loop must not go on.
        return;
    }
}

void QUROMineIpadViewModel::offerSignOut()
{
    const bool wanted = platformview::isDesktopApp && signedIn();
    const auto &items = m_services.items();
    // The sign-out cell is recognised only in last place; a cell appended after it would make it
    // look absent.
    const bool shown = !items.isEmpty() && items.last().route == QLatin1String(QUROSubmoduleFunctionItem::kSignOut);
    // Session changes can repeat, and this check keeps a second sign-out cell from being added or
    // a service cell from being removed.
    if (wanted == shown)
        return;
    auto services = items;
    if (wanted)
        services << itemOf(kSignOutCell);
    else
        services.removeLast();
    m_services.setItems(std::move(services));
}

void QUROMineIpadViewModel::updateFetchUserInfos()
{
    offerSignOut();
    // A past failure no longer counts once nobody is signed in or the record is there. If the flag
    // stayed set, historyAnswered could not report loaded.
    if (!signedIn() || session().mesUserInfo())
        m_memberFailed = false;
    bindUserInfoDatas(session());
    UnreadMessages::instance()->refresh();
    fetchWatchHistory();
}

void QUROMineIpadViewModel::bindUserInfoDatas(const QUROUserInfoViewModel &user)
{
    // Without a member record the grid is set to an empty list, so no zeros are shown as if they
    // were real counts.
    QList<QUROSubmoduleFunctionItem> items;
    if (const auto info = user.mesUserInfo()) {
        for (const CountCell &cell : kCounts) {
            QUROSubmoduleFunctionItem item;
            item.label = QString::fromUtf8(cell.label);
            item.route = routeUri(QString::fromLatin1(cell.route));
            item.count = (*info).*cell.count;
            items << item;
        }
    }
    m_counts.setItems(std::move(items));
    emit userChanged();
}

void QUROMineIpadViewModel::fetchWatchHistory()
{
    askWatchHistory(true);
}

void QUROMineIpadViewModel::refreshWatchHistory()
{
    UnreadMessages::instance()->refresh();
    askWatchHistory(false);
}

void QUROMineIpadViewModel::askWatchHistory(bool overlay)
{
    // The token is kept with the request so that the answer can be matched to the session that
    // asked.
    const QString token = session().token();
    if (token.isEmpty()) {
        // Signed out: nothing to ask for, and nothing of the last user stays.
        setHistory({});
        historyAnswered();
        return;
    }
    async::then(m_historyClient.latest(kHistoryCount, overlay), this, [this, token](const ServiceResult<History> &result) {
        // An answer requested under another token would show one user's history to the next, so it
        // is dropped and the load state is left alone.
        if (session().token() != token) {
            qCInfo(lcMine) << "观看历史已过期，丢弃";
            return;
        }
        // A failure marks the load state but keeps the history row already on the page.
        if (!result) {
            m_loadState->setFailed(QStringLiteral("观看历史"), result.error());
            return;
        }
        setHistory(result.value());
        historyAnswered();
    });
}

void QUROMineIpadViewModel::memberRecordFailed(const NetworkException &error)
{
    m_memberFailed = true;
    m_loadState->setFailed(QStringLiteral("会员信息"), error);
}

// The member record and the history answer in either order, so a good history must not cover a
// member failure that came first.
void QUROMineIpadViewModel::historyAnswered()
{
    if (!m_memberFailed)
        m_loadState->setLoaded();
}

void QUROMineIpadViewModel::retryLoad()
{
    // Read before the flag is cleared on the next line. The member record is asked for only if it
    // failed or is missing, while the history is asked for on each retry.
    const bool askMember = m_memberFailed || !session().mesUserInfo();
    // Cleared so the new history answer can report loaded; another member failure sets it again.
    m_memberFailed = false;
    if (signedIn() && askMember)
        session().queryMesUserInfo();
    fetchWatchHistory();
}

void QUROMineIpadViewModel::setHistory(const History &entries)
{
    // Nothing shown and nothing to show, so no change is signalled.
    if (entries.isEmpty() && !m_history)
        return;
    // Deleted later rather than at once, because QML may still be bound to the old row until
    // historyChanged is handled.
    if (m_history)
        m_history->deleteLater();
    m_history = nullptr;
    if (!entries.isEmpty()) {
        m_history = QUROGlobalSectionTemplateProgrammeViewModel::buildWithHistoryModel(entries, this);
        m_history->sectionTitle = QStringLiteral("观看历史");
        m_history->moreTitle = QStringLiteral("更多 ");
    }
    emit historyChanged();
}

bool QUROMineIpadViewModel::signedIn() const
{
    return !session().token().isEmpty();
}

QString QUROMineIpadViewModel::babyName() const
{
    const QString name = session().babyName();
    return name.isEmpty() ? QStringLiteral("请先登录") : name;
}

QString QUROMineIpadViewModel::avatar() const
{
    return session().userIcon();
}

QString QUROMineIpadViewModel::idLine() const
{
    const auto info = session().mesUserInfo();
    // Without a member record the label stands alone, with no number after it.
    return QStringLiteral("祖尔玛ID：") + (info ? info->zurId : QString());
}

QString QUROMineIpadViewModel::memberButtonText() const
{
    return session().isVip() ? QStringLiteral("续费") : QStringLiteral("开通会员");
}

void QUROMineIpadViewModel::jump(const QString &route)
{
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(route);
}

void QUROMineIpadViewModel::tapItem(QUROSubmoduleFunctionViewModel *grid, int index, Navigator *navigator)
{
    // The grid and index come from QML, so a missing grid or an index past the current cells is
    // ignored.
    if (!grid || index < 0 || index >= grid->items().size())
        return;
    const QUROSubmoduleFunctionItem &item = grid->items()[index];
    // Tested first because this route is only a marker and must not reach the bridge as a
    // destination.
    if (item.route == QLatin1String(QUROSubmoduleFunctionItem::kSignOut)) {
        emit signOutRequested();
    } else if (!item.page.isEmpty()) {
        // Only in-app pages check for a token here; bridge routes are passed on whether or not
        // someone is signed in.
        if (session().token().isEmpty())
            m_afterSignIn.ask(navigator, item.page, routeUri(QStringLiteral("mine/checklogin")));
        else if (navigator)
            navigator->push(item.page);
    } else {
        jump(item.route);
    }
}

void QUROMineIpadViewModel::tapMore(QUROSubmoduleFunctionViewModel *grid)
{
    if (grid && !grid->moreRoute().isEmpty())
        jump(grid->moreRoute());
}

void QUROMineIpadViewModel::tapAvatar()
{
    // With a name in the session, a tap on the avatar does nothing.
    if (session().babyName().isEmpty())
        jump(routeUri(QStringLiteral("mine/tologin")));
}

void QUROMineIpadViewModel::tapMemberButton()
{
    VipBuyFlow::instance()->openVip();
}

void QUROMineIpadViewModel::tapScan()
{
    jump(routeUri(QStringLiteral("home/scancode")));
}

void QUROMineIpadViewModel::signOut()
{
    // The callback has nothing to do, as this class follows the session through sessionChanged.
    session().excuteExitAndUpdate([] {});
}

#include "moc_QUROMineIpadViewModel.cpp"
