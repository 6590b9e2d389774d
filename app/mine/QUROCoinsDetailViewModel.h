#pragma once

#include "mine/CoinsClient.h"
#include "mine/QUROZurmaCoinsLayoutButtonItem.h"
#include "mine/CoinsLedgerRecord.h"
#include "mine/CoinsTabRecord.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The coin ledger with its three filter tabs, the balance and the page
// buttons from the coin-detail layout.
class QUROCoinsDetailViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY layoutChanged)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(QString headerImage READ headerImage NOTIFY layoutChanged)
    Q_PROPERTY(QString ruleImage READ ruleImage NOTIFY layoutChanged)
    Q_PROPERTY(QString vipImage READ vipImage NOTIFY layoutChanged)
    Q_PROPERTY(QString lotteryImage READ lotteryImage NOTIFY layoutChanged)
    Q_PROPERTY(qint64 balance READ balance NOTIFY balanceChanged)
    Q_PROPERTY(RecordListBase *tabs READ tabs CONSTANT)
    Q_PROPERTY(RecordListBase *ledger READ ledger CONSTANT)

public:
    static constexpr const char *kPageName = "QUROCoinsDetailPage";

    explicit QUROCoinsDetailViewModel(QObject *parent = nullptr);
    ~QUROCoinsDetailViewModel() override;

    bool loaded() const { return m_layout != nullptr; }
    // Everything up to the layout; asked again on retry.
    LoadState *loadState() const { return m_loadState; }
    QString headerImage() const;
    QString ruleImage() const { return m_rule.image; }
    QString vipImage() const { return m_vip.image; }
    QString lotteryImage() const { return m_lottery.image; }
    qint64 balance() const { return m_balance ? m_balance->amount : 0; }
    RecordListModel<CoinsTabRecord> *tabs() { return &m_tabs; }
    RecordListModel<CoinsLedgerRecord> *ledger() { return &m_ledger; }

    // "5" -> "+5"; a text holding "-" stays as it is.
    static QString signedVariate(const QString &variate);

    void initDates();
    Q_INVOKABLE void clickTitleItem(int index);
    // "rule", "openvip" or "lottery".
    Q_INVOKABLE void tapButton(const QString &which);

signals:
    void layoutChanged();
    void balanceChanged();

private:
    void requestLayout();
    void zurmaCoinsList(const QString &variation);
    bool stale() const;

    CoinsClient m_client;
    QString m_token;
    LoadState *m_loadState = new LoadState(this);
    std::shared_ptr<const QuroZurmaCoinsbgModel> m_layout;
    std::shared_ptr<const QuroZurmaCoinsCountModel> m_balance;
    QUROZurmaCoinsLayoutButtonItem m_rule, m_vip, m_lottery;
    RecordListModel<CoinsTabRecord> m_tabs;
    RecordListModel<CoinsLedgerRecord> m_ledger;
    // Only the answer of the newest ledger request is shown.
    quint64 m_ledgerRequest = 0;
};
