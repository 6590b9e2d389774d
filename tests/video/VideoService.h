/*
 * Plays both back ends of the video data layer on one local server and supplies the session and
 * sample JSON for the tests. Constructing a VideoService points the process-wide Config at its
 * server, so it has to exist before a proxy sends a request, and the newest instance is the one in
 * use. Replies are set per path, and what the server received is read back afterwards.
 */
#pragma once

#include "ScriptedHttpServer.h"

#include "core/Config.h"
#include "core/Json.h"
#include "network/QUROUserInfoViewModel.h"
#include "support/ServiceEnvelope.h"

#include <QStandardPaths>
#include <QTest>

// The scripted service behind the video data layer: envelope answers on the
// API host, bare answers on the catalogue host ("/layout").
class VideoService
{
public:
    VideoService()
    {
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        Config::mutableInstance().layoutApiBaseUrl = server.baseUrl() + QStringLiteral("/layout");
    }

    void ok(const std::string &path, const Json &body, int delayMs = 0)
    {
        raw(path, successEnvelope(body), delayMs);
    }
    void fail(const std::string &path, const char *code)
    {
        raw(path, Json{{"msgCd", code}, {"msgInfo", "失败"}, {"body", nullptr}});
    }
    void raw(const std::string &path, const Json &answer, int delayMs = 0)
    {
        server.setReply(path, {200, answer.dump(), std::chrono::milliseconds(delayMs)});
    }

    // JSON bodies sent to `path`, oldest first.
    std::vector<Json> bodies(const std::string &path) const
    {
        std::vector<Json> out;
        // Parsing without exceptions turns a malformed body into a discarded value, so a test
        // fails on its comparison instead of stopping on a throw.
        for (const auto &request : server.requestsTo(path))
            out.push_back(Json::parse(request.body, nullptr, false));
        return out;
    }
    std::size_t count(const std::string &path) const { return server.requestsTo(path).size(); }
    // Paths in arrival order.
    std::vector<std::string> paths() const
    {
        std::vector<std::string> out;
        for (const auto &request : server.requests())
            out.push_back(request.path);
        return out;
    }

    ScriptedHttpServer server;
};

inline QUROUserInfoViewModel *testSession()
{
    // Test mode comes first, so that standard paths looked up while the session is created lead to
    // Qt's test locations and not to the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    return QUROUserInfoViewModel::shareInstance();
}

inline void signInAs(const QString &token, bool vip)
{
    // An empty token also clears the user id, which makes the session a signed-out one.
    testSession()->applyHostUpdate(token, QStringLiteral("宝宝"), token.isEmpty() ? QString() : QStringLiteral("u1"),
                                   std::nullopt, vip);
}

inline Json episode(const std::string &id, const std::string &alyId, const char *videoType = "VIPVIDEO")
{
    return Json{{"id", id}, {"alyId", alyId}, {"title", "第" + id + "集"}, {"alyUrl", "http://img/" + id},
                {"videoType", videoType}, {"duration", "125.5"}};
}

inline Json clarity(const char *definition, const std::string &url)
{
    Json entry;
    // Every key gets a filler value because an entry lacking one, such as "fps", is rejected when
    // read.
    for (const char *key : {"bitrate", "definition", "encrypt", "playURL", "streamType", "fps", "height", "jobId",
                            "format", "duration", "size", "width"})
        entry[key] = "x";
    entry["definition"] = definition;
    entry["playURL"] = url;
    return entry;
}
