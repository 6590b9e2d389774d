/*
 * Holds the desktop client to its limits: which redirects it follows, how large and how deeply
 * nested a reply it reads, and how long it waits for an end. Requests pass through shared
 * singletons to local servers, and askClient turns their callbacks into a value by running the
 * event loop until one has fired. Settings on those singletons outlive a test, so SetUp sets the
 * address and token again and TearDown clears the token and restores the deadline. The deadline
 * test calls QURONetworkManager directly instead, with a full URL.
 */
#include "QURODesktopNetWorking.h"
#include "QURONetworkManager.h"
#include "QUROUserInfoManager.h"
#include "support/EndlessTrickle.h"
#include "support/ScriptedHttpServer.h"
#include "support/WaitFor.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <optional>

namespace {

using Reply = ScriptedHttpServer::Reply;

// What the native window's client handed back for one request.
struct ClientOutcome
{
    // Both stay empty until a callback fires, so an outcome with neither means that the request
    // never ended.
    std::optional<QVariantMap> reply;
    std::optional<QString> error;
    bool done() const { return reply || error; }
};

ClientOutcome askClient(const QString &path, const QVariantMap &params = {})
{
    ClientOutcome out;
    QURODesktopNetWorking::instance()->request(
        path, params, nullptr, [&out](const QVariantMap &map) { out.reply = map; },
        [&out](const QString &message) { out.error = message; });
    // The callbacks write into the local `out`, so the function must stay here until one has run.
    // A non-fatal check is used because a fatal one cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(waitFor([&out] { return out.done(); }, 10000)) << "the request never ended";
    return out;
}

// Builds objects inside one another: 3 gives {"a":{"a":{}}}, from two openings, the innermost pair
// and two closings. Pass at least 1, since 0 would turn the number of closing braces into a huge
// size_t.
std::string nestedObjects(int levels)
{
    std::string text;
    for (int i = 1; i < levels; ++i)
        text += R"({"a":)";
    text += "{}";
    return text + std::string(size_t(levels - 1), '}');
}

class ClientBoundsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QURODesktopNetWorking::instance()->setBaseUrl(server.baseUrl());
        QUROUserInfoManager::instance()->setToken(QStringLiteral("tok-bounds-77"));
    }
    void TearDown() override
    {
        QUROUserInfoManager::instance()->setToken({});
        QURONetworkManager::instance()->setReplyDeadline(QURONetworkManager::kDefaultDeadline);
    }

    ScriptedHttpServer server;
};

// The token and the body are made for the service's host: a redirect to
// another origin (another loopback port) is refused, whatever its status;
// one within the origin is followed with both.
TEST_F(ClientBoundsTest, RedirectsAreFollowedWithinTheOriginOnly)
{
    ScriptedHttpServer elsewhere;
    elsewhere.setReply("/steal", Reply{200, R"({"stolen":true})"});
    server.setReply("/target", Reply{200, R"({"ok":1})"});
    const std::string here = server.baseUrl().toStdString() + "/target";
    const std::string away = elsewhere.baseUrl().toStdString() + "/steal";
    struct Row
    {
        int status;
        std::string location;
        bool followed;
    };
    // 307 keeps the method and the body, so the one row that stays within the origin can check
    // that both token and body arrive.
    const Row rows[] = {
        {307, here, true}, {307, away, false}, {308, away, false}, {302, away, false}, {301, away, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.status) + " to " + row.location);
        server.setReply("/moved", Reply{row.status, "", {}, false, {{"Location", row.location}}});
        const size_t before = server.requestsTo("/target").size();
        const ClientOutcome out = askClient(QStringLiteral("/moved"), {{QStringLiteral("resId"), 7}});
        EXPECT_EQ(out.reply.has_value(), row.followed) << out.error.value_or(QString()).toStdString();
        // Leaves time for a wrongly followed request to arrive, since an empty log right after the
        // reply would prove little.
        runEventsFor(std::chrono::milliseconds(50));
        EXPECT_TRUE(elsewhere.requests().empty()) << "the token left its origin";
        if (!row.followed)
            continue;
        const auto sent = server.requestsTo("/target");
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().header("token"), "tok-bounds-77");
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(sent.back().body)).toVariant().toMap(),
                  (QVariantMap{{"resId", 7}}));
    }
}

// Bodies that would take the client's memory: larger than any real reply,
// or nested past what its readers walk. Just inside the bounds still reads.
// (Sent as octet-stream: the test server does not compress those.)
TEST_F(ClientBoundsTest, RepliesPastTheBoundsFail)
{
    const qint64 limit = QURONetworkManager::kMaxBodyBytes;
    const std::string envelope = R"({"body":")";
    struct Row
    {
        const char *name;
        std::string body;
        bool read;
    };
    // The envelope has 9 characters and the closing part 2, so filling with limit - 9 - 2 letters
    // makes a body of exactly the limit, and one letter more passes it by one byte.
    const Row rows[] = {
        {"just inside the size limit", envelope + std::string(size_t(limit) - envelope.size() - 2, 'a') + R"("})", true},
        {"one byte past the size limit", envelope + std::string(size_t(limit) - envelope.size() - 1, 'a') + R"("})", false},
        {"64 MB", envelope + std::string(64 * 1024 * 1024, 'a') + R"("})", false},
        {"65 levels deep", nestedObjects(65), false},
        {"64 levels deep", nestedObjects(64), true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        server.setReply("/big", Reply{200, row.body, {}, false, {{"Content-Type", "application/octet-stream"}}});
        const ClientOutcome out = askClient(QStringLiteral("/big"));
        EXPECT_EQ(out.reply.has_value(), row.read) << out.error.value_or(QString()).toStdString();
    }
}

// A slow answer that never ends (bytes keep coming, so the transfer
// time-out never fires) fails at the deadline.
TEST_F(ClientBoundsTest, EndlessAnswerEndsAtTheDeadline)
{
    EndlessTrickle trickle;
    // Short enough to keep the test quick; TearDown restores the default for later tests.
    QURONetworkManager::instance()->setReplyDeadline(std::chrono::milliseconds(600));
    std::optional<NetworkError> error;
    bool answered = false;
    QElapsedTimer clock;
    clock.start();
    QURONetworkManager::instance()->request(
        QURONetworkManager::RequestType::Get, trickle.url(), 0, {}, {}, nullptr,
        [&answered](const QVariant &) { answered = true; }, [&error](const NetworkError &e) { error = e; });
    ASSERT_TRUE(waitFor([&] { return error || answered; }, 5000)) << "the request never ended";
    EXPECT_FALSE(answered);
    // The wording tells the deadline apart from other failures, such as a refused connection.
    EXPECT_TRUE(error->message.contains("deadline")) << error->message.toStdString();
    // Leaves slack above the 600 ms deadline but stays well under the 5 second wait.
    EXPECT_LT(clock.elapsed(), 3000);
}

} // namespace
