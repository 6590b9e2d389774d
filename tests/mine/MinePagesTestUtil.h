#pragma once

#include "support/LocalServiceProcess.h"
#include "support/WaitFor.h"
#include "support/WaitForResult.h"

#include "core/Config.h"
#include "mine/SignInClient.h"
#include "network/QUROUserInfoViewModel.h"
#include "network/ServiceResult.h"
#include "shell/QUROVantrelMessageCenter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>

#include <optional>

// The local service shared by the program, a new signed-in user for each
// test (so tests never see each other's stars or history), the detail
// pages asked for, and the service's fault injector.
struct PagesService
{
    LocalServiceProcess *process = LocalServiceProcess::shared();
    QList<QVariantMap> detailJumps; // bodies of the desktop's detail-page messages
    QString phone;                  // of the user signed in last

    PagesService()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!process)
            return;
        Config::mutableInstance().apiBaseUrl = process->baseUrl();
        Config::mutableInstance().layoutApiBaseUrl = process->baseUrl();
        QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();
        QUROVantrelMessageCenter::shareInstance()->registerMessage(
            QString::fromLatin1(messages::kDesktopRoute), [this](const QVariantMap &body) { detailJumps << body; });
    }
    ~PagesService()
    {
        clearFaults();
        QUROVantrelMessageCenter::shareInstance()->removeMessage(QString::fromLatin1(messages::kDesktopRoute));
        QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();
    }

    // Signs a user in who has never used the service (an SMS sign-in with
    // a new phone number makes one).
    bool signInNewUser()
    {
        static int next = 0;
        phone = QStringLiteral("1370000%1").arg(++next, 4, 10, QLatin1Char('0'));
        SignInClient client;
        if (!waitForResult(client.sendSmsCode(phone)).value_or(service::unreadable({})).ok())
            return false;
        const auto sms = dev("GET", "/dev/sms?phone=" + phone);
        if (!sms)
            return false;
        const QString code = QJsonDocument::fromJson(*sms).object().value("code").toString();
        const auto login = waitForResult(client.smsLogin(phone, code));
        return login && SignInClient::bindSession(*login) == QString();
    }

    // A development endpoint; the reply's body, nothing on failure.
    std::optional<QByteArray> dev(const QByteArray &method, const QString &path, const QByteArray &body = {})
    {
        QNetworkAccessManager manager;
        QNetworkRequest request{QUrl(process->baseUrl() + path)};
        request.setRawHeader("X-Zurma-Dev", "1");
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
        waitFor([reply] { return reply->isFinished(); });
        std::optional<QByteArray> answer;
        if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
            answer = reply->readAll();
        reply->deleteLater();
        return answer;
    }
    void fault(const QString &path, QJsonObject fields)
    {
        fields.insert("path", path);
        dev("POST", "/dev/faults", QJsonDocument(fields).toJson(QJsonDocument::Compact));
    }
    // The service sends the signed-in user a message of `kind`.
    bool sendMessage(const QString &title, const QString &kind = QStringLiteral("system"))
    {
        const QJsonObject fields{{"user", phone}, {"title", title}, {"content", title + "：内容"}, {"kind", kind}};
        return dev("POST", "/dev/messages", QJsonDocument(fields).toJson(QJsonDocument::Compact)).has_value();
    }
    void clearFaults()
    {
        if (process)
            dev("DELETE", "/dev/faults");
    }

    // A request of the signed-in user, answered.
    static bool post(const char *path, const Json &params)
    {
        return waitForResult(service::post(QString::fromLatin1(path), params, false))
            .value_or(service::unreadable({}))
            .ok();
    }
    static bool star(const std::string &id, const char *colType, int enable = 1)
    {
        return post("/urm/collectOption", Json{{"associatedId", id}, {"colType", colType}, {"enable", enable}});
    }
    static bool watched(const std::string &alyId, int seconds)
    {
        return post("/urm/addVideoRecord", Json{{"videoId", alyId}, {"playTime", seconds}});
    }
    // What the detail page says of a programme's star.
    static std::optional<bool> starredOnDetail(const std::string &episode)
    {
        const auto body = waitForResult(service::post(QStringLiteral("/common/queryResItemDetail/v2"),
                                                      Json{{"resId", episode}}, false));
        if (!body || !body->ok())
            return std::nullopt;
        return body->value().value("programCollectStatus", false);
    }
};
