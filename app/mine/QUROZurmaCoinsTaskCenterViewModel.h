/*
 * Gives QML the state of the task centre page: button images, balance, two list models and the
 * pop-up flag. The source records are kept beside the models, because taps arrive as row numbers
 * and are resolved against those records. The images and loaded all follow from the layout, so a
 * single signal announces them together. The constructor starts the loading itself, and a retry
 * runs load again.
 */
#pragma once

#include "mine/CoinsClient.h"
#include "mine/QUROZurmaCoinsLayoutButtonItem.h"
#include "mine/QuroZurmaCoinsSigninItem.h"
#include "mine/CoinsTaskRecord.h"
#include "shell/LoadState.h"
#include "shell/Navigator.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>


// The task centre: layout, balance, the sign-in week (today is signed in as
// soon as it loads), the tasks and the page buttons.
class QUROZurmaCoinsTaskCenterViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY layoutChanged)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(QString headerImage READ headerImage NOTIFY layoutChanged)
    Q_PROPERTY(QString detailImage READ detailImage NOTIFY layoutChanged)
    Q_PROPERTY(QString exchangeImage READ exchangeImage NOTIFY layoutChanged)
    Q_PROPERTY(QString bannerImage READ bannerImage NOTIFY layoutChanged)
    Q_PROPERTY(QString bottomImage READ bottomImage NOTIFY layoutChanged)
    Q_PROPERTY(qint64 balance READ balance NOTIFY balanceChanged)
    Q_PROPERTY(RecordListBase *signins READ signins CONSTANT)
    Q_PROPERTY(RecordListBase *tasks READ tasks CONSTANT)
    Q_PROPERTY(bool popupVisible READ popupVisible NOTIFY popupVisibleChanged)
    Q_PROPERTY(qint64 tomorrowReward READ tomorrowReward NOTIFY signinsChanged)

public:
    static constexpr const char *kPageName = "QUROZurmaCoinsTaskCenterPage";

    explicit QUROZurmaCoinsTaskCenterViewModel(QObject *parent = nullptr);
    ~QUROZurmaCoinsTaskCenterViewModel() override;

    // Stays true during a reload, since load replaces the layout but does not clear it.
    bool loaded() const { return m_layout != nullptr; }
    // Everything up to the layout; asked again on retry.
    LoadState *loadState() const { return m_loadState; }
    QString headerImage() const;
    QString detailImage() const { return m_detail.image; }
    QString exchangeImage() const { return m_exchange.image; }
    QString bannerImage() const { return m_banner.image; }
    QString bottomImage() const { return m_bottom.image; }
    // 0 also stands for a balance that has not been answered yet.
    qint64 balance() const { return m_balance ? m_balance->amount : 0; }
    RecordListModel<QuroZurmaCoinsSigninItem> *signins() { return &m_signinModel; }
    RecordListModel<CoinsTaskRecord> *tasks() { return &m_taskModel; }
    bool popupVisible() const { return m_popupVisible; }
    qint64 tomorrowReward() const;
    const QList<QuroZurmaCoinsSigninItem> &signinItems() const { return m_signins; }

    // Runs after a sign-in the service took (the page shows its pop-up).
    void setSigninSuccessCallback(std::function<void()> callback) { m_onSignedIn = std::move(callback); }

    void load();
    // Sends the sign-in without the completed check that tapSignin makes first.
    void excuteSignin(int index);

    Q_INVOKABLE void tapSignin(int index);
    Q_INVOKABLE void tapTask(int index);
    // "detail" opens the coin detail page; "exchange", "banner", "bottom" jump.
    Q_INVOKABLE void tapButton(const QString &which, Navigator *navigator);
    Q_INVOKABLE void closePopup();

signals:
    void layoutChanged();
    void balanceChanged();
    void signinsChanged();
    void popupVisibleChanged();

private:
    void requestBalance();
    void requestSigninWeek();
    void requestTasks();
    void applyWeek(const CoinsClient::List<QuroZurmaCoinsSigninModel> &week);
    void publishSignins();
    // True when the user changed since the page opened.
    bool stale() const;

    CoinsClient m_client;
    // The token at construction. It is not updated later, so after a change of user this object
    // goes on dropping answers for as long as the tokens differ.
    QString m_token;
    LoadState *m_loadState = new LoadState(this);
    std::shared_ptr<const QuroZurmaCoinsbgModel> m_layout;
    // Null until the first balance arrives; a failed refresh keeps the last one.
    std::shared_ptr<const QuroZurmaCoinsCountModel> m_balance;
    QUROZurmaCoinsLayoutButtonItem m_detail, m_exchange, m_banner, m_bottom;
    // The source of m_signinModel: change this list first, then call publishSignins to copy it
    // over and announce tomorrowReward.
    QList<QuroZurmaCoinsSigninItem> m_signins;
    // In the same order as the rows of m_taskModel; tapTask reads the title, uri and completion
    // here.
    CoinsClient::List<QuroZurmaCoinsTaskListModel> m_tasks;
    RecordListModel<QuroZurmaCoinsSigninItem> m_signinModel;
    RecordListModel<CoinsTaskRecord> m_taskModel;
    bool m_popupVisible = false;
    // Tested before it is called, so an empty function is allowed and simply means no reaction.
    std::function<void()> m_onSignedIn;
};
