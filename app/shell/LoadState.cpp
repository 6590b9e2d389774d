/*
 * Tracks one load and decides when a failed one is tried again. Every status change goes through
 * set(), which also stops a pending automatic retry and resets the spacing once a load succeeds.
 * NetworkRecovery's restored signal starts the timer, the timer calls retryByItself(), and retry()
 * moves to Loading and asks the owner to reload.
 */
#include "shell/LoadState.h"

#include "network/NetworkException.h"
#include "shell/NetworkRecovery.h"

#include <algorithm>

LoadState::LoadState(QObject *parent)
    : QObject(parent)
{
    m_autoRetry.setSingleShot(true);
    connect(&m_autoRetry, &QTimer::timeout, this, &LoadState::retryByItself);
    connect(NetworkRecovery::instance(), &NetworkRecovery::restored, this, &LoadState::networkRestored);
}

void LoadState::set(Status status, const QString &reason)
{
    if (status != Failed)
        m_autoRetry.stop();
    // Loading leaves the gap alone; resetting it there would undo the spacing on each retry.
    if (status == Loaded || status == Empty)
        m_gap = std::chrono::milliseconds(0);
    if (status != Failed)
        m_noAnswer = false;
    if (m_status == status && m_reason == reason)
        return;
    m_status = status;
    m_reason = reason;
    emit statusChanged();
}

void LoadState::setLoading()
{
    set(Loading);
}

void LoadState::setLoaded()
{
    set(Loaded);
}

void LoadState::setEmpty()
{
    set(Empty);
}

void LoadState::setFailed(const QString &reason)
{
    fail(reason, false);
}

void LoadState::setFailed(const QString &what, const NetworkException &error)
{
    fail(failureText(what, error), error.noReply());
}

void LoadState::fail(const QString &reason, bool noAnswer)
{
    NetworkRecovery::instance()->watchSystem();
    const bool changed = noAnswer != m_noAnswer;
    m_noAnswer = noAnswer;
    // set() ignores an unchanged status and reason, so a change in noAnswer alone has to be
    // announced here.
    if (changed && m_status == Failed && m_reason == reason)
        emit statusChanged();
    else
        set(Failed, reason);
}

QString LoadState::failureText(const QString &what, const NetworkException &error)
{
    QString cause;
    // Tried in order of how much is known: no reply, the server's own message, its bare code, then
    // unreadable data. For `what` "课程" and only the code "E1" the text is "课程加载失败：服务返回 E1".
    if (error.noReply())
        cause = QStringLiteral("网络不通或服务器繁忙");
    else if (error.msgCd && error.msgInfo && !error.msgInfo->isEmpty())
        cause = *error.msgInfo;
    else if (error.msgCd)
        cause = QStringLiteral("服务返回 ") + *error.msgCd;
    else
        cause = QStringLiteral("返回的数据无法读取");
    return what + QStringLiteral("加载失败：") + cause;
}

void LoadState::retry()
{
    if (m_status != Failed)
        return;
    set(Loading);
    // Emitted after Loading is set, so an owner that finishes at once is not overwritten by it.
    emit retryRequested();
}

void LoadState::networkRestored()
{
    // A countdown already running is kept; repeated restored signals would otherwise keep pushing
    // the retry back.
    if (m_status == Failed && !m_autoRetry.isActive())
        m_autoRetry.start(m_gap);
}

void LoadState::retryByItself()
{
    if (m_status != Failed)
        return;
    // The timer has used the old gap, so this sets the next one: 0 becomes 1000 ms, then 2000,
    // 4000 and so on; 32000 doubles to 64000 and is cut to 60000.
    m_gap = std::clamp(m_gap * 2, std::chrono::milliseconds(1000), kLongestGap);
    retry();
}

#include "moc_LoadState.cpp"
