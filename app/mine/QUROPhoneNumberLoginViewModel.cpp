#include "mine/QUROPhoneNumberLoginViewModel.h"

#include "core/Async.h"
#include "mine/SignInReply.h"
#include "network/QURODioNetWorkRequest.h"

#include <QRegularExpression>

QUROPhoneNumberLoginViewModel::QUROPhoneNumberLoginViewModel(QObject *parent, std::chrono::milliseconds tick)
    : QObject(parent)
{
    m_countdown.setInterval(tick);
    connect(&m_countdown, &QTimer::timeout, this, [this] {
        ++m_ticks;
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
    static const QRegularExpression pattern(QStringLiteral(
        "^((13[0-9])|(14[0-9])|(15[0-9])|(16[0-9])|(17[0-9])|(18[0-9])|(19[0-9]))\\d{8}$"));
    return pattern.match(phone).hasMatch();
}

void QUROPhoneNumberLoginViewModel::excuteRequestSendSmsCode(const QString &phone)
{
    if (!isValidPhone(phone) || !m_smsEnabled)
        return;
    Json params = Json::object();
    params["phoneAreaCode"] = "86";
    params["mobile"] = phone.toStdString();
    params["smsTempCode"] = "SMS0008";
    async::then(QURODioNetWorkRequest::POST_RequestForResponse(QStringLiteral("/common/sendSmsCode"), params),
                this, [this](const HttpReply &reply) {
                    if (reply && reply->data.is_object() && reply->data.value("msgCd", Json()) == "00000")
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
    Json params = Json::object();
    params["userName"] = phone.toStdString();
    params["userNick"] = "";
    params["userPwd"] = "";
    params["clientType"] = "";
    params["smsCode"] = code.toStdString();
    params["smsTempCode"] = "SMS0008";
    params["phoneAreaCode"] = "86";
    async::then(
        QURODioNetWorkRequest::POST_RequestForResponse(QStringLiteral("/urm/mobileVerificationCodeLogin"), params),
        this, [this](const HttpReply &reply) {
            const auto outcome = SignInReply::apply(reply, m_message);
            if (outcome == SignInReply::Outcome::NoReply)
                return;
            emit changed();
            if (outcome == SignInReply::Outcome::SignedIn)
                emit signedIn();
        });
}

void QUROPhoneNumberLoginViewModel::scheduleTimeout()
{
    m_smsEnabled = false;
    m_ticks = 0;
    emit changed();
    m_countdown.start();
}

void QUROPhoneNumberLoginViewModel::handleTimeout(const QString &label)
{
    m_smsLabel = label;
    emit changed();
}
