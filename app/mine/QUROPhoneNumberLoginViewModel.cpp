/*
 * Runs sign-in by SMS code: a successful send starts a countdown that blocks further sends, and a
 * login answer goes through bindSession, which supplies the message to show. When a login
 * succeeds, changed is emitted before signedIn.
 */
#include "mine/QUROPhoneNumberLoginViewModel.h"

#include "core/Async.h"

#include <QRegularExpression>

QUROPhoneNumberLoginViewModel::QUROPhoneNumberLoginViewModel(QObject *parent, std::chrono::milliseconds tick)
    : QObject(parent)
{
    m_countdown.setInterval(tick);
    connect(&m_countdown, &QTimer::timeout, this, [this] {
        ++m_ticks;
        // The count goes up: with 60 ticks the label runs from 已发送(1) to 已发送(59), and the 60th
        // tick stops the timer and allows sending again.
        if (m_ticks >= kCountdownTicks) {
            m_countdown.stop();
            m_smsEnabled = true;
            handleTimeout(QStringLiteral("发送验证码"));
        } else {
            handleTimeout(QStringLiteral("已发送(%1)").arg(m_ticks));
        }
    });
}

bool QUROPhoneNumberLoginViewModel::isValidPhone(const QString &phone)
{
    // Eleven digits starting with 13 to 19; a leading 12, spaces or a country code are refused.
    static const QRegularExpression pattern(QStringLiteral(
        "^((13[0-9])|(14[0-9])|(15[0-9])|(16[0-9])|(17[0-9])|(18[0-9])|(19[0-9]))\\d{8}$"));
    return pattern.match(phone).hasMatch();
}

void QUROPhoneNumberLoginViewModel::excuteRequestSendSmsCode(const QString &phone)
{
    if (!isValidPhone(phone) || !m_smsEnabled)
        return;
    async::then(m_client.sendSmsCode(phone), this, [this](const ServiceResult<Done> &sent) {
        // A failed send starts no countdown, so the button stays usable.
        if (sent)
            scheduleTimeout();
    });
}

void QUROPhoneNumberLoginViewModel::excuteLogin(const QString &phone, const QString &code)
{
    if (!isValidPhone(phone) || code.isEmpty()) {
        m_message = QStringLiteral("请输入正确的手机号和验证码");
        emit changed();
        return;
    }
    async::then(m_client.smsLogin(phone, code), this, [this](const ServiceResult<SignInClient::Login> &login) {
        const auto message = SignInClient::bindSession(login);
        if (!message)
            return;
        m_message = *message;
        emit changed();
        if (login)
            emit signedIn();
    });
}

void QUROPhoneNumberLoginViewModel::scheduleTimeout()
{
    m_smsEnabled = false;
    m_ticks = 0;
    // Announces the disabled button now; the label keeps its old text until the first tick.
    emit changed();
    m_countdown.start();
}

void QUROPhoneNumberLoginViewModel::handleTimeout(const QString &label)
{
    m_smsLabel = label;
    emit changed();
}

#include "moc_QUROPhoneNumberLoginViewModel.cpp"
