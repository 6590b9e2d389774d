/*
 * Signs a user in by QR code: a scan code is fetched on construction, then a repeating timer asks
 * for its result until the code is confirmed, spent or out of polls. Answers are matched against
 * the current code, so a refresh voids the earlier ones. A confirmed answer binds the login to the
 * shared user info before signedIn is emitted.
 */
#include "mine/QUROScanCodeLoginViewModel.h"

#include "core/Async.h"
#include "network/QUROUserInfoViewModel.h"

QUROScanCodeLoginViewModel::QUROScanCodeLoginViewModel(QObject *parent, std::chrono::milliseconds pollInterval)
    : QObject(parent)
{
    connect(m_loadState, &LoadState::retryRequested, this, &QUROScanCodeLoginViewModel::createNewScanCode);
    m_poll.setInterval(pollInterval);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        // The 60th tick stops the timer but still sends its own poll, so 60 requests go out, over
        // 180 seconds at the default interval.
        ++m_ticks;
        if (m_ticks >= kMaxPolls)
            cancelTimer();
        scanResult();
    });
    createNewScanCode();
}

void QUROScanCodeLoginViewModel::createNewScanCode()
{
    async::then(m_client.createScanCode(), this, [this](const ServiceResult<QString> &code) {
        if (!code) {
            // An expired code keeps its own refresh control.
            if (!hasScanCode())
                m_loadState->setFailed(QStringLiteral("登录二维码"), code.error());
            return;
        }
        m_scanCode = code.value();
        m_loadState->setLoaded();
        m_expired = false;
        m_signedIn = false;
        emit changed();
        cancelTimer();
        scheduleTimeout();
    });
}

void QUROScanCodeLoginViewModel::cancelTimer()
{
    // Without this check changed would be emitted even when no timer was running.
    if (!m_poll.isActive())
        return;
    m_poll.stop();
    emit changed();
}

void QUROScanCodeLoginViewModel::scheduleTimeout()
{
    // A new code gets the full number of polls, whatever the previous one used up.
    m_ticks = 0;
    m_poll.start();
    emit changed();
}

void QUROScanCodeLoginViewModel::scanResult()
{
    using Kind = SignInClient::ScanState::Kind;
    const auto answer = [this, code = m_scanCode](const ServiceResult<SignInClient::ScanState> &state) {
        // A late answer about a code that has since been replaced is stale.
        if (!state || code != m_scanCode || state.value().kind == Kind::Pending)
            return;
        // Polls still on their way when the code signed in say so again.
        if (m_signedIn)
            return;
        if (state.value().kind == Kind::Spent) {
            expire();
            return;
        }
        m_signedIn = true;
        QUROUserInfoViewModel::shareInstance()->bindUserInfoModel(state.value().login);
        cancelTimer();
        emit changed();
        emit signedIn();
    };
    async::then(m_client.scanResult(m_scanCode), this, answer);
}

void QUROScanCodeLoginViewModel::expire()
{
    m_expired = true;
    cancelTimer();
    emit changed();
}

#include "moc_QUROScanCodeLoginViewModel.cpp"
