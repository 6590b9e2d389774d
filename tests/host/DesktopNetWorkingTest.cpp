/*
 * Checks what callers of QURODesktopNetWorking::request can rely on: the headers and body sent,
 * the whole reply handed back, failures reported through the error callback, and silence once the
 * context object is gone. Each test scripts a reply on a local server, sends one or more requests
 * and runs the event loop until a callback or a time limit settles the matter. The address and
 * token sit on shared singletons, so SetUp sets them for each test's own server.
 */
#include "QURODesktopNetWorking.h"
#include "QURONetworkManager.h"
#include "QUROUserInfoManager.h"
#include "support/ScriptedHttpServer.h"
#include "support/WaitFor.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class DesktopNetWorkingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QURODesktopNetWorking::instance()->setBaseUrl(server.baseUrl());
        QUROUserInfoManager::instance()->setToken(QStringLiteral("tok-123"));
    }
    void TearDown() override { QUROUserInfoManager::instance()->setToken({}); }

    ScriptedHttpServer server;
};

TEST_F(DesktopNetWorkingTest, PostsJsonWithSignAndTokenAndHandsOverTheWholeReply)
{
    server.setReply("POST /mes/queryMesUserInfo", {200, R"({"msgCd":"MES00000","body":{"isVip":true}})"});
    std::optional<QVariantMap> reply;
    QURODesktopNetWorking::instance()->request(
        QStringLiteral("/mes/queryMesUserInfo"), {{QStringLiteral("resId"), 7}}, nullptr,
        [&](const QVariantMap &map) { reply = map; }, [](const QString &error) { FAIL() << error.toStdString(); });
    ASSERT_TRUE(waitFor([&] { return reply.has_value(); }));

    // msgCd lies beside body, so finding it shows that the reply is passed on without being
    // unwrapped.
    EXPECT_EQ(reply->value("msgCd").toString(), "MES00000");
    EXPECT_TRUE(reply->value("body").toMap().value("isVip").toBool());
    const auto sent = server.requestsTo("/mes/queryMesUserInfo");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header("sign"), "sign");
    EXPECT_EQ(sent[0].header("token"), "tok-123");
    EXPECT_EQ(sent[0].header("content-type"), "application/json");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(sent[0].body)).toVariant().toMap(),
              (QVariantMap{{"resId", 7}}));
}

TEST_F(DesktopNetWorkingTest, BadRepliesReachTheFailureCallback)
{
    struct Row
    {
        const char *name;
        ScriptedHttpServer::Reply reply;
    };
    // Each row breaks at another stage: the status despite valid JSON, the parsing, the expected
    // map at the top level, and a connection cut during the reply.
    const Row rows[] = {
        {"server error", {500, R"({"msgCd":"X"})"}},
        {"not json", {200, "<html>oops</html>"}},
        {"json list", {200, "[1,2]"}},
        {"cut off", {200, R"({"body":{}})", {}, true}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        server.setReply("/bad", row.reply);
        std::optional<QString> error;
        bool succeeded = false;
        QURODesktopNetWorking::instance()->request(
            QStringLiteral("/bad"), {}, nullptr, [&](const QVariantMap &) { succeeded = true; },
            [&](const QString &message) { error = message; });
        // Waiting for either outcome lets a wrong success fail at once instead of after the time
        // limit.
        ASSERT_TRUE(waitFor([&] { return error.has_value() || succeeded; }));
        EXPECT_FALSE(succeeded);
        EXPECT_FALSE(error->isEmpty());
        // Error texts may be shown or logged, so they must not carry the token.
        EXPECT_FALSE(error->contains("tok-123"));
    }
}

TEST_F(DesktopNetWorkingTest, CallbacksAreDroppedWhenTheContextIsGone)
{
    server.setReply("/slow", {200, R"({"body":{}})", std::chrono::milliseconds(300)});
    auto context = std::make_unique<QObject>();
    bool called = false;
    QURODesktopNetWorking::instance()->request(
        QStringLiteral("/slow"), {}, context.get(), [&](const QVariantMap &) { called = true; },
        [&](const QString &) { called = true; });
    // No event loop has run since the request was made, so the context is gone before any reply
    // can be handled.
    context.reset();
    // The request still reaches the server; only its callbacks are dropped.
    ASSERT_TRUE(waitFor([&] { return server.requestsTo("/slow").size() == 1; }));
    // Twice the scripted 300 ms delay, so a late callback would have had time to fire.
    runEventsFor(std::chrono::milliseconds(600));
    EXPECT_FALSE(called);
}

// The client's time-out is five seconds, not five thousand.
TEST_F(DesktopNetWorkingTest, StalledRequestGivesUpAfterFiveSeconds)
{
    // The server holds its answer for 20 seconds, far beyond the 10 second wait, so only the
    // client's own time-out can end this in time.
    server.setReply("/stalled", {200, R"({"body":{}})", std::chrono::seconds(20)});
    std::optional<QString> error;
    QElapsedTimer clock;
    clock.start();
    QURODesktopNetWorking::instance()->request(
        QStringLiteral("/stalled"), {}, nullptr, [](const QVariantMap &) {},
        [&](const QString &message) { error = message; });
    ASSERT_TRUE(waitFor([&] { return error.has_value(); }, std::chrono::seconds(10)));
    // The range allows for timer slack on both sides of five seconds.
    EXPECT_GE(clock.elapsed(), 4500);
    EXPECT_LT(clock.elapsed(), 8000);
}

} // namespace
