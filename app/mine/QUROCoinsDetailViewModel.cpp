/*
 * Fills the coin detail page in a chain: the balance, then the layout, then the ledger, where a
 * failed balance or layout stops the steps after it. Answers that arrive after the session token
 * has changed are dropped. A tab click repeats only the ledger step, and a request counter keeps
 * overtaken ledger answers out. The page counts as loaded once the layout is in, before the ledger
 * arrives.
 */
#include "mine/QUROCoinsDetailViewModel.h"

#include "core/Async.h"
#include "core/Logging.h"
#include "mine/CoinsReplies.h"
#include "mine/CoinsReport.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/QUROMethodChannel.h"

namespace {

struct Tab
{
    const char *title;
    const char *variation;
};

// The first entry is the tab selected after a load.
constexpr Tab kTabs[] = {{"全部记录", ""}, {"只看收入", "income"}, {"只看支出", "expense"}};

} // namespace

using coinsreply::kHeaderSuffix;

// The token is taken once and not renewed by a retry, so this object serves a single session.
QUROCoinsDetailViewModel::QUROCoinsDetailViewModel(QObject *parent)
    : QObject(parent)
    , m_token(QUROUserInfoViewModel::shareInstance()->token())
{
    connect(m_loadState, &LoadState::retryRequested, this, &QUROCoinsDetailViewModel::initDates);
    coinsreport::view(kPageName);
    initDates();
}

QUROCoinsDetailViewModel::~QUROCoinsDetailViewModel()
{
    // Pairs with the view report of the constructor.
    coinsreport::exit(kPageName);
}

bool QUROCoinsDetailViewModel::stale() const
{
    return QUROUserInfoViewModel::shareInstance()->token() != m_token;
}

QString QUROCoinsDetailViewModel::headerImage() const
{
    return m_layout ? m_layout->bgImageTop + QLatin1String(kHeaderSuffix) : QString();
}

QString QUROCoinsDetailViewModel::signedVariate(const QString &variate)
{
    // A minus anywhere in the text keeps it as it is: "-5" stays "-5", "5" becomes "+5", and "0"
    // becomes "+0".
    return variate.contains(QLatin1Char('-')) ? variate : QStringLiteral("+") + variate;
}

void QUROCoinsDetailViewModel::initDates()
{
    // A retry comes through here too, so it empties the ledger, selects the first tab again and
    // repeats the whole chain.
    m_ledger.clear();
    QList<CoinsTabRecord> tabs;
    // tabs.isEmpty() is true only while the first record is built, which selects that tab alone.
    for (const Tab &tab : kTabs)
        tabs << CoinsTabRecord{QString::fromUtf8(tab.title), QString::fromLatin1(tab.variation), tabs.isEmpty()};
    m_tabs.setRecords(std::move(tabs));
    async::then(m_client.balance(), this, [this](const auto &result) {
        if (stale())
            return;
        if (m_loadState->failedOn(result, QStringLiteral("祖尔玛币余额")))
            return;
        m_balance = result.value();
        emit balanceChanged();
        requestLayout();
    });
}

void QUROCoinsDetailViewModel::requestLayout()
{
    async::then(m_client.coinDetailLayout(), this, [this](const auto &result) {
        if (stale())
            return;
        if (m_loadState->failedOn(result, QStringLiteral("祖尔玛币明细布局")))
            return;
        const auto layout = result.value();
        // The cards are told apart by position alone: 0 is rule, 1 is vip, 2 is lottery.
        const auto rule = layout->card(0, 0), vip = layout->card(0, 1), lottery = layout->card(0, 2);
        // Checked before any member is set, so a layout lacking a card leaves the earlier layout
        // and buttons untouched.
        if (!rule || !vip || !lottery) {
            qCWarning(lcMine) << "祖尔玛币明细布局缺少按钮：第一个区块需要 3 张卡片";
            m_loadState->setFailed(QStringLiteral("祖尔玛币明细布局"), service::unreadable({}));
            return;
        }
        m_layout = layout;
        m_rule = {rule->image, rule->eventTarget};
        m_vip = {vip->image, vip->eventTarget};
        m_lottery = {lottery->image, lottery->eventTarget};
        m_loadState->setLoaded();
        emit layoutChanged();
        zurmaCoinsList(QString());
    });
}

void QUROCoinsDetailViewModel::zurmaCoinsList(const QString &variation)
{
    m_ledger.clear();
    // Two quick tab clicks may make requests 4 and 5; when answer 4 comes late, the counter stands
    // at 5 and the answer is dropped.
    const quint64 request = ++m_ledgerRequest;
    async::then(m_client.ledger(variation), this, [this, request](const auto &result) {
        // A failed ledger shows no error: the list stays empty and the page stays loaded.
        if (request != m_ledgerRequest || stale() || !result)
            return;
        QList<CoinsLedgerRecord> rows;
        for (const auto &line : result.value())
            rows << CoinsLedgerRecord{line->description, line->date, signedVariate(line->variate), line->balance};
        m_ledger.setRecords(std::move(rows));
    });
}

void QUROCoinsDetailViewModel::clickTitleItem(int index)
{
    // Also keeps tabs[index] below within range.
    if (index < 0 || index >= m_tabs.count())
        return;
    QList<CoinsTabRecord> tabs = m_tabs.records();
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i].selected = i == index;
    m_tabs.setRecords(tabs);
    zurmaCoinsList(tabs[index].variation);
}

void QUROCoinsDetailViewModel::tapButton(const QString &which)
{
    const QUROZurmaCoinsLayoutButtonItem *button = which == QLatin1String("rule")      ? &m_rule
                                                 : which == QLatin1String("openvip") ? &m_vip
                                                 : which == QLatin1String("lottery") ? &m_lottery
                                                                                     : nullptr;
    // The button targets are filled in just before the page becomes loaded, so an earlier tap, or
    // an unknown name, is neither reported nor followed.
    if (!loaded() || !button)
        return;
    coinsreport::click(kPageName, which);
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(button->target);
}

#include "moc_QUROCoinsDetailViewModel.cpp"
