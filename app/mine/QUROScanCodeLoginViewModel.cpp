#include "mine/QUROScanCodeLoginViewModel.h"

#include "core/Async.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoViewModel.h"

QUROScanCodeLoginViewModel::QUROScanCodeLoginViewModel(QObject *parent, std::chrono::milliseconds pollInterval)
    : QObject(parent)
{
    m_poll.setInterval(pollInterval);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        ++m_ticks;
        if (m_ticks >= kMaxPolls)
            cancelTimer();
        scanResult();
    });
    createNewScanCode();
}

void QUROScanCodeLoginViewModel::createNewScanCode()
{
    async::then(QURODioNetWorkRequest::POST_RequestForResponse(QStringLiteral("/urm/createScanCode")), this,
                [this](const HttpReply &reply) {
                    if (!reply || !reply->data.is_object())
                        return;
                    const Json body = reply->data.value("body", Json());
                    if (!body.is_string() || body.get<std::string>().empty())
                        return;
                    m_scanCode = QString::fromStdString(body.get<std::string>());
                    m_expired = false;
                    emit changed();
                    cancelTimer();
                    scheduleTimeout();
                });
}

void QUROScanCodeLoginViewModel::cancelTimer()
{
    if (!m_poll.isActive())
        return;
    m_poll.stop();
    emit changed();
}

void QUROScanCodeLoginViewModel::scheduleTimeout()
{
    m_ticks = 0;
    m_poll.start();
    emit changed();
}

void QUROScanCodeLoginViewModel::scanResult()
{
    Json params = Json::object();
    params["scanCode"] = m_scanCode.toStdString();
    const auto request =
        QURODioNetWorkRequest::POST_RequestForResponse(QStringLiteral("/urm/scanResult"), params, {}, false);
    async::then(request, this, [this, code = m_scanCode](const HttpReply &reply) {
        // A late answer about a code that has since been replaced is stale.
        if (!reply || !reply->data.is_object() || code != m_scanCode)
            return;
        const Json &data = reply->data;
        const Json body = data.value("body", Json());
        if (data.value("msgCd", Json()) == kPending && body.is_null())
            return;
        // A code is answered once: a record the session cannot take spends
        // it as surely as an expiry, so both offer a fresh code.
        if (!body.is_null() && QUROUserInfoViewModel::shareInstance()->bindUserInfoModel(body)) {
            cancelTimer();
            emit changed();
            emit signedIn();
            return;
        }
        expire();
    });
}

void QUROScanCodeLoginViewModel::expire()
{
    m_expired = true;
    cancelTimer();
    emit changed();
}
