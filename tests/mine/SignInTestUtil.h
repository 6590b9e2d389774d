/*
 * Gives the sign-in tests a scripted HTTP server and helpers that build its replies. Construction
 * points the shared config at the server and signs the shared session out, and destruction signs
 * it out again, so create it before any view model or page and keep one alive at a time.
 */
#pragma once

#include "ScriptedHttpServer.h"
#include "core/Config.h"
#include "network/QUROUserInfoViewModel.h"

#include <QFile>
#include <QStandardPaths>

#include <string>

// A scripted service with the sign-in endpoints, wired into the app config.
struct SignInService
{
    ScriptedHttpServer server;

    SignInService()
    {
        // Moves the standard paths to test locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();
    }
    ~SignInService() { QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate(); }

    static std::string loginBody()
    {
        QFile file(QStringLiteral(SIGNIN_FIXTURES "/login_body.json"));
        file.open(QIODevice::ReadOnly);
        return file.readAll().toStdString();
    }
    // The member record of a VIP member and the VIP record.
    static std::string fixture(const char *name)
    {
        QFile file(QStringLiteral(NETWORK_FIXTURES "/") + QLatin1String(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll().toStdString();
    }
    void replyAsVipMember()
    {
        std::string member = fixture("mes_user_info.json");
        const std::string nonMember = "\"isVip\": 0";
        const auto at = member.find(nonMember);
        // The fixture is not a VIP; without this exact text it is sent unchanged.
        if (at != std::string::npos)
            member.replace(at, nonMember.size(), "\"isVip\": 1");
        reply("/mes/queryMesUserInfo", member);
        reply("/mes/queryMesVipInfo", fixture("vip_info.json"));
    }
    static std::string envelope(const std::string &code, const std::string &body, const std::string &info = "")
    {
        // body goes in as raw JSON, so a string brings its own quotes: "SC-1" with quotes gives
        // "body":"SC-1".
        return R"({"msgCd":")" + code + R"(","msgInfo":")" + info + R"(","body":)" + body + "}";
    }
    void reply(const std::string &path, const std::string &body)
    {
        ScriptedHttpServer::Reply r;
        r.body = body;
        server.setReply(path, r);
    }
};
