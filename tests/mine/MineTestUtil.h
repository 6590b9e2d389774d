/*
 * Gives the mine tests a scripted backend, a known session and counters for bridge messages. The
 * constructor redirects the app to the server and signs out; a test then scripts answers with
 * reply() and signs in with signIn(). Config, session and message center are shared by the whole
 * process, so build a MineService before the view models or pages that use them.
 */
#pragma once

#include "ScriptedHttpServer.h"
#include "core/Config.h"
#include "core/LoadingOverlay.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/QUROVantrelMessageCenter.h"

#include <QFile>
#include <QStandardPaths>

#include <string>

// A scripted service on both hosts, wired into the app config, and a record
// of the routes the bridge was asked to open.
struct MineService
{
    ScriptedHttpServer server;
    QStringList routes;  // "url" of every download-guide message
    int loginTips = 0;   // sign-in dialog messages

    MineService()
    {
        QStandardPaths::setTestModeEnabled(true);
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        Config::mutableInstance().layoutApiBaseUrl = server.baseUrl();
        QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();
        auto *center = QUROVantrelMessageCenter::shareInstance();
        center->registerMessage(QString::fromLatin1(messages::kDesktopNotFound),
                                [this](const QVariantMap &body) { routes << body.value("url").toString(); });
        center->registerMessage(QString::fromLatin1(messages::kDesktopLoginTip), [this](const QVariantMap &) { ++loginTips; });
    }
    // The handlers capture this, so they must be removed before the object is gone. Signing out
    // keeps the session from reaching the next test.
    ~MineService()
    {
        auto *center = QUROVantrelMessageCenter::shareInstance();
        center->removeMessage(QString::fromLatin1(messages::kDesktopNotFound));
        center->removeMessage(QString::fromLatin1(messages::kDesktopLoginTip));
        QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();
    }

    static void signIn(bool vip = false, const QString &token = "tk-mine")
    {
        auto *session = QUROUserInfoViewModel::shareInstance();
        session->applyHostUpdate(token, "豆豆", "10002", std::nullopt, vip);
        // Lets view models that already exist follow the new session; several tests sign in after
        // building theirs.
        session->notifyListeners();
    }
    static std::string fixture(const char *name)
    {
        // MINE_FIXTURES must be a string literal, as it is joined to the slash at compile time. A
        // file that cannot be opened gives an empty string.
        QFile file(QStringLiteral(MINE_FIXTURES "/") + QLatin1String(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll().toStdString();
    }
    static std::string envelope(const std::string &body)
    {
        // The body is pasted in as it is, so it must already be JSON: {"videos":[]} becomes
        // {"msgCd":"00000","msgInfo":"","body":{"videos":[]}}.
        return R"({"msgCd":"00000","msgInfo":"","body":)" + body + "}";
    }
    void reply(const std::string &path, const std::string &body, std::chrono::milliseconds delay = {})
    {
        ScriptedHttpServer::Reply r;
        r.body = body;
        r.delay = delay;
        // Scripting the same path again changes the answer to later requests, which lets one test
        // step through several replies.
        server.setReply(path, r);
    }
    static bool toasted(const QString &text) { return LoadingOverlay::instance()->toastHistory().contains(text); }
};
