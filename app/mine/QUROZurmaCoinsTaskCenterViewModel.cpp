/*
 * Runs the task centre page: load fetches the layout first, and only when that holds all four
 * button cards are the sign-in week, the tasks and the balance requested. Once the week arrives,
 * today's slot is signed in, and a success marks the slot, runs the callback and fetches the
 * balance again. Each answer is dropped if the user token has changed since construction. A layout
 * failure goes to the load state; failures of the later requests leave their part of the page as
 * it was.
 */
#include "mine/QUROZurmaCoinsTaskCenterViewModel.h"

#include "core/Async.h"
#include "core/LoadingOverlay.h"
#include "core/Logging.h"
#include "mine/CoinsReplies.h"
#include "mine/CoinsReport.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/Navigator.h"
#include "shell/QUROMethodChannel.h"

namespace {

// Opens the query string itself, so it fits only an image address that has no query yet.
constexpr const char *kTaskImageSuffix = "?x-oss-process=image/resize,w_38,h_38,m_mfit/format,webp";

QUROZurmaCoinsLayoutButtonItem buttonOf(const std::shared_ptr<const CardList> &card)
{
    return {card->image, card->eventTarget};
}

void jump(const QString &target)
{
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(target);
}

} // namespace

using coinsreply::kHeaderSuffix;

QUROZurmaCoinsTaskCenterViewModel::QUROZurmaCoinsTaskCenterViewModel(QObject *parent)
    : QObject(parent)
    , m_token(QUROUserInfoViewModel::shareInstance()->token())
{
    // The default reaction to a sign-in. setSigninSuccessCallback replaces it, and then the pop-up
    // is no longer opened from here.
    m_onSignedIn = [this] {
        m_popupVisible = true;
        emit popupVisibleChanged();
    };
    connect(m_loadState, &LoadState::retryRequested, this, &QUROZurmaCoinsTaskCenterViewModel::load);
    coinsreport::view(kPageName);
    load();
}

QUROZurmaCoinsTaskCenterViewModel::~QUROZurmaCoinsTaskCenterViewModel()
{
    // Pairs with the view reported in the constructor.
    coinsreport::exit(kPageName);
}

bool QUROZurmaCoinsTaskCenterViewModel::stale() const
{
    return QUROUserInfoViewModel::shareInstance()->token() != m_token;
}

QString QUROZurmaCoinsTaskCenterViewModel::headerImage() const
{
    return m_layout ? m_layout->bgImageTop + QLatin1String(kHeaderSuffix) : QString();
}

qint64 QUROZurmaCoinsTaskCenterViewModel::tomorrowReward() const
{
    // Stays 0 when no slot is marked as tomorrow; with several marked, the last one counts.
    qint64 reward = 0;
    for (const auto &item : m_signins)
        if (item.tomorrow)
            reward = item.reward;
    return reward;
}

void QUROZurmaCoinsTaskCenterViewModel::load()
{
    // With both lists emptied before the request, taps made during a reload fail their index
    // checks and do nothing.
    m_signins.clear();
    m_tasks.clear();
    m_signinModel.clear();
    m_taskModel.clear();
    async::then(m_client.taskCenterLayout(), this, [this](const auto &result) {
        if (stale())
            return;
        if (m_loadState->failedOn(result, QStringLiteral("任务中心布局")))
            return;
        const auto layout = result.value();
        // Buttons are found by position: block 0 holds detail and exchange, block 1 the banner,
        // block 2 the bottom button.
        const auto detail = layout->card(0, 0), exchange = layout->card(0, 1), banner = layout->card(1, 0),
                   bottom = layout->card(2, 0);
        if (!detail || !exchange || !banner || !bottom) {
            qCWarning(lcMine) << "任务中心布局缺少按钮：需要 3 个区块，第一个区块 2 张卡片";
            m_loadState->setFailed(QStringLiteral("任务中心布局"), service::unreadable({}));
            return;
        }
        // Set only after all four cards were found, since loaded() depends on it. The buttons must
        // be filled before layoutChanged makes QML read their images.
        m_layout = layout;
        m_detail = buttonOf(detail);
        m_exchange = buttonOf(exchange);
        m_banner = buttonOf(banner);
        m_bottom = buttonOf(bottom);
        m_loadState->setLoaded();
        emit layoutChanged();
        requestSigninWeek();
        requestTasks();
        requestBalance();
    });
}

void QUROZurmaCoinsTaskCenterViewModel::requestBalance()
{
    async::then(m_client.balance(), this, [this](const auto &result) {
        if (stale() || !result)
            return;
        m_balance = result.value();
        emit balanceChanged();
    });
}

void QUROZurmaCoinsTaskCenterViewModel::requestSigninWeek()
{
    async::then(m_client.signinWeek(), this, [this](const auto &result) {
        if (stale() || !result)
            return;
        applyWeek(result.value());
    });
}

void QUROZurmaCoinsTaskCenterViewModel::applyWeek(const CoinsClient::List<QuroZurmaCoinsSigninModel> &week)
{
    // The clock is read once, so that all slots are measured against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    m_signins.clear();
    int today = -1;
    for (const auto &day : week) {
        auto item = QuroZurmaCoinsSigninItem::fromModel(*day, now);
        if (!item) {
            qCWarning(lcMine).noquote() << "未知的星期：" + day->weekday;
            continue;
        }
        // Today and tomorrow both have distance 0: at 15:00 their midnights lie 15 hours back and
        // 9 hours ahead, less than a day each way. The first match is today as long as the week is
        // in date order and includes today. The size before the append is the slot's index in
        // m_signins, so skipped days do not shift it.
        if (today < 0 && item->dayDistance == 0)
            today = int(m_signins.size());
        m_signins << *item;
    }
    publishSignins();
    if (today >= 0)
        excuteSignin(today);
}

void QUROZurmaCoinsTaskCenterViewModel::publishSignins()
{
    m_signinModel.setRecords(m_signins);
    emit signinsChanged();
}

void QUROZurmaCoinsTaskCenterViewModel::requestTasks()
{
    async::then(m_client.tasks(), this, [this](const auto &result) {
        if (stale() || !result)
            return;
        m_tasks = result.value();
        // The rows are given no uri; tapTask looks it up in m_tasks by row number, so both lists
        // must keep the same order and length.
        QList<CoinsTaskRecord> rows;
        for (const auto &task : m_tasks)
            rows << CoinsTaskRecord{task->name,
                                    task->typeImage,
                                    task->rewardCoinAmount,
                                    task->isCompleted,
                                    task->image + QLatin1String(kTaskImageSuffix),
                                    task->title,
                                    task->subTitle};
        m_taskModel.setRecords(std::move(rows));
    });
}

void QUROZurmaCoinsTaskCenterViewModel::excuteSignin(int index)
{
    // Only the index is checked here; that a day was already signed in is reported by the service
    // with code 202.
    if (index < 0 || index >= m_signins.size())
        return;
    // The date is carried into the answer instead of the index, because the list may be cleared or
    // rebuilt while the request is under way.
    const QString date = m_signins[index].date;
    async::then(m_client.signIn(date), this, [this, date](const ServiceResult<QString> &result) {
        if (stale() || !result)
            return;
        const QString &code = result.value();
        if (code == QLatin1String("200")) {
            for (auto &item : m_signins)
                if (item.date == date)
                    item.completed = true;
            publishSignins();
            if (m_onSignedIn)
                m_onSignedIn();
            requestBalance();
        } else if (code == QLatin1String("202")) {
            LoadingOverlay::instance()->showToast(QStringLiteral("已经签过了"));
        } else {
            LoadingOverlay::instance()->showToast(QStringLiteral("仅支持当日签到"));
        }
    });
}

void QUROZurmaCoinsTaskCenterViewModel::tapSignin(int index)
{
    if (index < 0 || index >= m_signins.size())
        return;
    // A completed day is answered locally, without a report or a request.
    if (m_signins[index].completed) {
        LoadingOverlay::instance()->showToast(QStringLiteral("已经签过了"));
        return;
    }
    coinsreport::click(kPageName, QStringLiteral("signin"));
    excuteSignin(index);
}

void QUROZurmaCoinsTaskCenterViewModel::tapTask(int index)
{
    if (index < 0 || index >= m_tasks.size() || m_tasks[index]->isCompleted)
        return;
    coinsreport::click(kPageName, QStringLiteral("task"), m_tasks[index]->title);
    jump(m_tasks[index]->uri);
}

void QUROZurmaCoinsTaskCenterViewModel::tapButton(const QString &which, Navigator *navigator)
{
    // Until the first layout arrives the button targets are empty.
    if (!loaded())
        return;
    if (which == QLatin1String("detail")) {
        coinsreport::click(kPageName, QStringLiteral("zurmacoinsdetail"));
        if (navigator)
            navigator->push(QStringLiteral("zurmacoinsdetail"));
    } else if (which == QLatin1String("exchange") || which == QLatin1String("bottom")) {
        // Both buttons are reported under one name; only their targets differ.
        coinsreport::click(kPageName, QStringLiteral("integralExchange"));
        jump(which == QLatin1String("exchange") ? m_exchange.target : m_bottom.target);
    } else if (which == QLatin1String("banner")) {
        coinsreport::click(kPageName, QStringLiteral("lottery"));
        jump(m_banner.target);
    }
}

void QUROZurmaCoinsTaskCenterViewModel::closePopup()
{
    if (!m_popupVisible)
        return;
    m_popupVisible = false;
    emit popupVisibleChanged();
}

#include "moc_QUROZurmaCoinsTaskCenterViewModel.cpp"
