/*
 * Drives the request layer against local servers and checks both ends: what arrived on the wire,
 * and the reply, toast and loading state the client is left with. A typical case scripts a reply,
 * sends a request, waits for its future and then inspects the recorded request. Config, the
 * request object and LoadingOverlay are shared by the whole process, so the fixture sets its
 * values again before each test, and tests that look at toasts first push an empty one. The last
 * cases check the size-limited manager, the signed parameter text and URL joining without the
 * fixture.
 */
#include "support/WaitForResult.h"
#include "support/EndlessTrickle.h"
#include "support/WaitFor.h"
#include "ScriptedHttpServer.h"

#include "core/Async.h"
#include "core/Config.h"
#include "core/LoadingOverlay.h"
#include "netlimits/BoundedNetworkAccessManager.h"
#include "network/NetEnvManager.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROReportUtil.h"
#include "network/RequestSigner.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Reply = ScriptedHttpServer::Reply;
using Request = QURODioNetWorkRequest;

const QString kToken = QStringLiteral("tok-5f1e2d3c4b5a");

// Hashes the UTF-8 bytes and returns lowercase hex, the form in which the sign header is compared.
std::string md5(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toStdString();
}

// Gives the expected sign: the MD5 of the parameter text with the configured salt appended
// directly. For {"parentId":0} the text is "{parentId: 0}", not the JSON.
std::string salted(const char *paramText)
{
    return md5(QString::fromUtf8(paramText) + Config::instance().signSalt);
}

// Each test gets a new fixture with its own server, while the singletons it configures live on.
// Anything a test changes beyond what SetUp assigns has to be put back by that test.
class RequestLayerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Moves QStandardPaths to its test locations before the first test, so the user's real
        // settings and data folders are not used.
        QStandardPaths::setTestModeEnabled(true);
    }

    void SetUp() override
    {
        // Config outlives the server of the previous test, so both addresses must be renewed here.
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        Config::mutableInstance().logBeaconUrl = server.baseUrl() + QStringLiteral("/log/s.gif?");
        // Short enough for the 2000 ms stall below to run into it, long enough for the 150 ms slow
        // reply to get through.
        Request::instance()->setTimeout(std::chrono::milliseconds(400));
        Request::instance()->setTokenSource([] { return kToken; });
    }

    // The history is not cleared between tests. Showing an empty toast first makes an empty result
    // mean that nothing has been shown since.
    QString lastToast() const
    {
        const auto &history = LoadingOverlay::instance()->toastHistory();
        return history.isEmpty() ? QString() : history.last();
    }

    ScriptedHttpServer server;
};

// Stands first among the fixture's tests, so in gtest's default order its first request is also
// the fixture's first. Moving it behind other requests could let the version load earlier and
// break the 4.4.9 check.
TEST_F(RequestLayerTest, FirstRequestCarriesFallbackVersionUntilPackageInfoLoads)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("5.1.0"));
    server.setReply("/v", Reply{200, "{}"});
    const auto first = Request::POST_RequestForResponse(QStringLiteral("/v"));
    // Falling back to an empty HttpReply makes the assertion fail both when the wait runs out and
    // when the request ends without a response.
    ASSERT_TRUE(waitForResult(first).value_or(HttpReply()));
    // Sent only after the first request has finished; by then the real version must be in use.
    const auto second = Request::POST_RequestForResponse(QStringLiteral("/v"));
    ASSERT_TRUE(waitForResult(second).value_or(HttpReply()));

    const auto received = server.requestsTo("/v");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].header("appversion"), "4.4.9");
    EXPECT_EQ(received[1].header("appversion"), "5.1.0");
}

TEST_F(RequestLayerTest, PostSendsParametersAsQueryAndBodyAndSignsThem)
{
    server.setReply("/mkt/block/getByIndex", Reply{200, R"({"msgCd":"00000","body":{"n":30.0}})"});
    // The caller's "sign" must lose to the computed one, while a header the layer does not set
    // itself passes through.
    const HttpHeaders callerHeaders{{QStringLiteral("sign"), QStringLiteral("forged")},
                                    {QStringLiteral("X-Extra"), QStringLiteral("1")}};
    const auto reply = waitForResult(
        Request::POST_RequestForResponse(QStringLiteral("/mkt/block/getByIndex"), Json{{"parentId", 0}}, callerHeaders));

    ASSERT_TRUE(reply && *reply);
    EXPECT_EQ((*reply)->status, 200);
    // The fraction in 30.0 has to survive parsing, since the dump is compared as text.
    EXPECT_EQ((*reply)->data.dump(), R"({"msgCd":"00000","body":{"n":30.0}})");

    const auto received = server.requestsTo("/mkt/block/getByIndex");
    ASSERT_EQ(received.size(), 1u);
    const auto &r = received.front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.query, "parentId=0");
    EXPECT_EQ(r.body, R"({"parentId":0})");
    EXPECT_EQ(r.header("sign"), salted("{parentId: 0}"));
    EXPECT_EQ(r.header("token"), kToken.toStdString());
    EXPECT_EQ(r.header("appOs"), "linux");
    EXPECT_EQ(r.header("appName"), "com.zurmatv.app.vantrel");
    EXPECT_EQ(r.header("X-Extra"), "1");
    EXPECT_FALSE(LoadingOverlay::instance()->loading());
}

TEST_F(RequestLayerTest, QueryAndSignFollowMapOrder)
{
    // These keys are not in alphabetical order, so sorting them anywhere would show: query, sign
    // and body must all keep zeta, alpha, mid.
    server.setReply("/order", Reply{});
    Json params = Json::object();
    params["zeta"] = "a b&c";
    params["alpha"] = Json{{"k", Json::array({1, "x", nullptr})}};
    params["mid"] = nullptr;
    ASSERT_TRUE(waitForResult(Request::POST_RequestWithFullPath(server.baseUrl() + "/order", params)));

    const auto r = server.requestsTo("/order").at(0);
    // A nested value is first written as parameter text, {k: [1, x, null]}, and then
    // percent-encoded. The "&" inside "a b&c" becomes %26, so it cannot start a new parameter.
    EXPECT_EQ(r.query, "zeta=a%20b%26c&alpha=%7Bk%3A%20%5B1%2C%20x%2C%20null%5D%7D&mid=null");
    // The sign is taken over the text before percent-encoding.
    EXPECT_EQ(r.header("sign"), salted("{zeta: a b&c, alpha: {k: [1, x, null]}, mid: null}"));
    EXPECT_EQ(r.body, R"({"zeta":"a b&c","alpha":{"k":[1,"x",null]},"mid":null})");
}

TEST_F(RequestLayerTest, GetOfFullUrlWithOwnQueryIsSignedOverNoParameters)
{
    server.setReply("/api/v1/labels", Reply{200, "[1,2]"});
    const auto reply =
        waitForResult(Request::GET_RequestWithFullPath(server.baseUrl() + "/api/v1/labels?type=3&page=1"));
    ASSERT_TRUE(reply && *reply);
    EXPECT_EQ((*reply)->data, Json::parse("[1,2]"));

    const auto r = server.requestsTo("/api/v1/labels").at(0);
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.query, "type=3&page=1");
    // A query that is already part of the URL does not count as parameters, so the signed text is
    // that of an empty set.
    EXPECT_EQ(r.header("sign"), salted("{}"));
    // Four bytes, the length of the body "null" that goes out with a GET.
    EXPECT_EQ(r.header("Content-Length"), "4");
}

// A one-shot server that keeps the request bytes exactly as they arrived:
// the scripted server reads no GET body and drops headers with empty values.
class RawWire
{
public:
    // Collects incoming bytes until the whole request is there, then answers once with a fixed
    // "{}" and has the connection closed. The buffer is not reset between connections, so use one
    // object per request.
    RawWire()
    {
        // Without a port argument the system picks a free one, which url() reads back.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            // readyRead may fire several times for one request, so the end is worked out from the
            // collected bytes. The 4 is the length of the blank-line marker: with Content-Length
            // 4, the answer waits until four bytes follow it.
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                m_received += socket->readAll();
                const qsizetype headerEnd = m_received.indexOf("\r\n\r\n");
                if (headerEnd >= 0 && m_received.size() - headerEnd - 4 >= contentLength())
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
            });
        });
    }

    QString url(const QString &pathAndQuery) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) + pathAndQuery;
    }
    const QByteArray &received() const { return m_received; }
    std::string text() const { return m_received.toStdString(); }

private:
    // Called only once the blank line has arrived, so the header's line end is present.
    // Lowercasing keeps the length, so an offset found in the lowered copy also fits the original.
    // Without the header the result is 0 and the request counts as complete after its headers.
    qsizetype contentLength() const
    {
        const QByteArray key = "\r\ncontent-length:";
        const qsizetype at = m_received.toLower().indexOf(key);
        if (at < 0)
            return 0;
        const qsizetype lineEnd = m_received.indexOf("\r\n", at + key.size());
        return m_received.mid(at + key.size(), lineEnd - at - key.size()).trimmed().toLongLong();
    }

    QTcpServer m_server;
    QByteArray m_received;
};

TEST_F(RequestLayerTest, GetCarriesNullBodyOnTheWire)
{
    RawWire wire;
    const auto reply = waitForResult(Request::GET_RequestWithFullPath(wire.url(QStringLiteral("/api/v1/x?a=1"))));
    ASSERT_TRUE(reply && *reply) << wire.text();
    EXPECT_TRUE(wire.received().startsWith("GET /api/v1/x?a=1 HTTP/1.1\r\n")) << wire.text();
    // The body must directly follow the blank line and be the last thing sent.
    EXPECT_TRUE(wire.received().endsWith("\r\n\r\nnull")) << wire.text();
}

// Signed out, "token" still goes out, empty: a server may insist on it.
TEST_F(RequestLayerTest, SignedOutRequestCarriesAnEmptyTokenHeader)
{
    // A null QString and an empty one are different values in Qt; both must count as signed out.
    for (const QString &signedOut : {QString(), QStringLiteral("")}) {
        SCOPED_TRACE(signedOut.isNull() ? "null token" : "empty token");
        RawWire wire;
        Config::mutableInstance().apiBaseUrl = wire.url(QString()); // the service's own origin
        Request::instance()->setTokenSource([signedOut] { return signedOut; });
        const auto reply = waitForResult(Request::POST_RequestWithFullPath(wire.url("/t"), Json{{"a", 1}}));
        // Put back before the assertions, which may leave the test early.
        Request::instance()->setTokenSource([] { return kToken; });
        ASSERT_TRUE(reply && *reply) << wire.text();

        // The extra two bytes keep the line end of the last header, so the search for "\r\ntoken:
        // \r\n" also works when token comes last.
        const QByteArray head = wire.received().left(wire.received().indexOf("\r\n\r\n") + 2);
        EXPECT_TRUE(head.contains("\r\ntoken: \r\n")) << wire.text();
        for (const char *name : {"sign", "appOs", "appName", "appversion"}) {
            const QByteArray line = "\r\n" + QByteArray(name) + ": ";
            const qsizetype at = head.indexOf(line);
            // The byte after "name: " must not be the line end, so these headers have to carry a
            // value even when the token is empty.
            EXPECT_TRUE(at >= 0 && head.at(at + line.size()) != '\r') << name << "\n" << wire.text();
        }
    }
}

TEST_F(RequestLayerTest, PutAndNoParameterPostSendNullBody)
{
    server.setReply("/p", Reply{});
    ASSERT_TRUE(waitForResult(Request::put(server.baseUrl() + "/p")).value_or(HttpReply()));
    // An empty object is sent as "{}", while leaving the parameters out, as in the put above,
    // sends "null". Neither adds a query.
    ASSERT_TRUE(waitForResult(Request::POST_RequestForResponse("/p", Json::object())).value_or(HttpReply()));
    const auto received = server.requestsTo("/p");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "PUT");
    EXPECT_EQ(received[0].body, "null");
    EXPECT_EQ(received[1].body, "{}");
    EXPECT_EQ(received[1].query, "");
}

TEST_F(RequestLayerTest, FailuresCompleteWithNothingAndShowTheirToast)
{
    // Listening briefly reserves a free port; once it is closed, connecting to that port is
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refusedUrl = QStringLiteral("http://127.0.0.1:%1/x").arg(closed.serverPort());
    closed.close();

    struct Case
    {
        const char *name;
        Reply reply;
        const char *toast;
    };
    // The login toast depends on a numeric 401 in the body's "result" and not on the HTTP status:
    // 500 with result 401 asks for a login, while status 401 with the text "401" gets the general
    // message.
    const Case cases[] = {
        {"401 with result 401", Reply{401, R"({"result":401})"}, "请先登录"},
        {"401 without result", Reply{401, R"({"msg":"no"})"}, "服务器繁忙"},
        {"401 with text result", Reply{401, R"({"result":"401"})"}, "服务器繁忙"},
        {"500 with result 401", Reply{500, R"({"result":401})"}, "请先登录"},
        {"404 not JSON", Reply{404, "<html>"}, "服务器繁忙"},
        {"stall past the time-out", Reply{200, "{}", std::chrono::milliseconds(2000)}, "服务器繁忙"},
        {"connection cut off", Reply{200, "{}", {}, true}, "服务器繁忙"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("/fail", c.reply);
        // Clears the way for this case: without it, the toast of the previous case could satisfy
        // the check.
        LoadingOverlay::instance()->showToast(QString());
        const auto reply = waitForResult(Request::POST_RequestForResponse("/fail", Json{{"a", 1}}));
        // The outer optional says whether the request finished in time, the inner one whether it
        // brought a response. A failure has to finish and bring none.
        ASSERT_TRUE(reply.has_value()) << "the request never completed";
        EXPECT_FALSE(reply->has_value());
        EXPECT_EQ(lastToast(), QString::fromUtf8(c.toast));
        EXPECT_FALSE(LoadingOverlay::instance()->loading());
    }

    LoadingOverlay::instance()->showToast(QString());
    const auto refused = waitForResult(Request::GET_RequestWithFullPath(refusedUrl));
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->has_value());
    EXPECT_EQ(lastToast(), QStringLiteral("服务器繁忙"));
}

TEST_F(RequestLayerTest, MalformedSuccessBodyIsAResponseWithNullData)
{
    server.setReply("/bad", Reply{200, R"({"msgCd":"00)"});
    const auto reply = waitForResult(Request::POST_RequestForResponse("/bad"));
    ASSERT_TRUE(reply && *reply);
    // A success status with unreadable JSON is still a response, just without data, unlike the 404
    // case above, which yields nothing.
    EXPECT_TRUE((*reply)->data.is_null());
}

// Bodies that would take the client down: nested far past any real reply,
// or far larger than one.
TEST_F(RequestLayerTest, HostileBodiesAreRefusedWithoutCrashing)
{
    // At 200,000 bytes this stays far smaller than the 5 MB body that is refused for size, so only
    // its depth is tested.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepInEnvelope = R"({"msgCd":"00000","body":)" + deep + "}";
    // The counterpart of the deep bodies: 64 levels must still parse, so a depth limit may not be
    // set below that.
    const std::string nested64 = std::string(64, '[') + std::string(64, ']');
    // Letters that do not compress, so the limit applies to the bytes on the wire too.
    std::string letters(5 * 1024 * 1024, 'a');
    // The fixed seed gives the same letters on every run. Unsigned overflow wraps by definition,
    // and the remainder of 26 keeps each character between a and z, so nothing needs escaping in
    // JSON.
    unsigned seed = 1;
    for (char &c : letters)
        c = char('a' + (seed = seed * 1103515245u + 12345u) % 26);
    // This is well-formed JSON, so its size is the only reason to refuse it.
    const std::string oversized = R"({"msgCd":"00000","body":")" + letters + R"("})";

    struct Case
    {
        const char *name;
        std::string body;
        bool answered; // a response (possibly with null data) rather than nothing
        // Looked at only when `answered` is true; otherwise the toast is checked instead.
        bool nullData;
    };
    const Case cases[] = {
        {"100,000 levels deep", deep, true, true},
        {"deep inside an envelope", deepInEnvelope, true, true},
        {"64 levels is still read", nested64, true, false},
        {"5 MB body", oversized, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("/hostile", Reply{200, c.body});
        LoadingOverlay::instance()->showToast(QString());
        const auto reply = waitForResult(Request::POST_RequestForResponse("/hostile"));
        ASSERT_TRUE(reply.has_value()) << "the request never completed";
        // Must stop on a mismatch, because the branch below dereferences the inner reply.
        ASSERT_EQ(reply->has_value(), c.answered);
        if (c.answered)
            EXPECT_EQ((*reply)->data.is_null(), c.nullData);
        else
            EXPECT_EQ(lastToast(), QStringLiteral("服务器繁忙"));
        EXPECT_FALSE(LoadingOverlay::instance()->loading());
    }
}

// "token" and "sign" are made for one host: a redirect elsewhere is not
// followed, one within the same origin is.
TEST_F(RequestLayerTest, RedirectsAreFollowedWithinTheSameOriginOnly)
{
    ScriptedHttpServer elsewhere;
    elsewhere.setReply("/steal", Reply{});
    server.setReply("/target", Reply{200, R"({"ok":1})"});
    // The fields are positional: status, body, delay, whether the connection is cut off, and extra
    // headers. The two middle ones are left at no delay and no cut-off.
    server.setReply("/away", Reply{302, "", {}, false, {{"Location", elsewhere.baseUrl().toStdString() + "/steal"}}});
    server.setReply("/here", Reply{302, "", {}, false, {{"Location", server.baseUrl().toStdString() + "/target"}}});

    LoadingOverlay::instance()->showToast(QString());
    const auto away = waitForResult(Request::POST_RequestForResponse("/away", Json{{"a", 1}}));
    ASSERT_TRUE(away.has_value());
    EXPECT_FALSE(away->has_value());
    EXPECT_EQ(lastToast(), QStringLiteral("服务器繁忙"));
    // Gives a request that was wrongly sent on 100 ms to arrive; checking at once could miss it.
    runEventsFor(100);
    EXPECT_TRUE(elsewhere.requests().empty()) << "credentials left their host";

    const auto here = waitForResult(Request::GET_RequestWithFullPath(server.baseUrl() + "/here"));
    ASSERT_TRUE(here && *here);
    EXPECT_EQ((*here)->data, Json::parse(R"({"ok":1})"));
    ASSERT_EQ(server.requestsTo("/target").size(), 1u);
    // The request that follows the redirect must carry the token again, since it stays on the same
    // origin.
    EXPECT_EQ(server.requestsTo("/target")[0].header("token"), kToken.toStdString());
}

// The token and sign go to the API and catalogue origins only: a beacon or
// page on another origin, another port or another scheme gets neither.
TEST_F(RequestLayerTest, TokenAndSignStayOnTheServiceOrigins)
{
    ScriptedHttpServer catalogue;
    ScriptedHttpServer elsewhere;
    // Restores the address on every way out, including a failing ASSERT. SetUp does not reset this
    // one, so later tests would otherwise inherit the address of a server that is gone.
    const auto restore = qScopeGuard([saved = Config::instance().layoutApiBaseUrl] {
        Config::mutableInstance().layoutApiBaseUrl = saved;
    });
    Config::mutableInstance().layoutApiBaseUrl = catalogue.baseUrl();
    // Reaches the same server under another host name. Origins are compared by name and not by
    // where the connection ends up, so this one must not receive the token.
    const QString localhostApi = QStringLiteral("http://LOCALHOST:%1").arg(server.port());
    struct Row
    {
        const char *name;
        ScriptedHttpServer *target;
        QString url;
        bool secrets;
    };
    const std::vector<Row> rows{
        {"API origin", &server, server.baseUrl() + "/a", true},
        {"API origin, port spelt out", &server, QStringLiteral("http://127.0.0.1:%1/b").arg(server.port()), true},
        {"catalogue origin", &catalogue, catalogue.baseUrl() + "/c", true},
        {"another port of the same host", &elsewhere, elsewhere.baseUrl() + "/d", false},
        {"the API's port under another host name", &server, localhostApi + "/e", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The scripted server is asked by path alone. Each row has its own path, so rows that
        // share a server do not add to each other's count.
        const QString path = QUrl(row.url).path();
        row.target->setReply(path.toStdString(), Reply{});
        ASSERT_TRUE(waitForResult(Request::GET_RequestWithFullPath(row.url, Json{{"k", "v"}})).has_value());
        const auto received = row.target->requestsTo(path.toStdString());
        ASSERT_EQ(received.size(), 1u);
        // Comparing with row.secrets checks both directions: present where it is due, absent
        // everywhere else.
        EXPECT_EQ(received[0].header("token") == kToken.toStdString(), row.secrets);
        EXPECT_EQ(!received[0].header("sign").empty(), row.secrets);
        // The descriptive headers are not tied to an origin and go out in every row.
        EXPECT_FALSE(received[0].header("appOs").empty());
    }

    // The beacon on its own host: no token, no sign.
    Config::mutableInstance().logBeaconUrl = elsewhere.baseUrl() + QStringLiteral("/log/s.gif?");
    elsewhere.setReply("/log/s.gif", Reply{});
    QUROReportUtil().setPg(QStringLiteral("金币")).view();
    // view() hands back no future here, so the test polls the server for the arrival.
    ASSERT_TRUE(waitFor([&] { return !elsewhere.requestsTo("/log/s.gif").empty(); }, 5000));
    // An empty string stands for a header that is absent as well as for one sent empty, since the
    // scripted server drops empty values.
    EXPECT_EQ(elsewhere.requestsTo("/log/s.gif")[0].header("token"), "");
    EXPECT_EQ(elsewhere.requestsTo("/log/s.gif")[0].header("sign"), "");
}

TEST_F(RequestLayerTest, SlowEndlessAnswerEndsAtTheDeadline)
{
    EndlessTrickle trickle;
    // The deadline is a setting of its own, separate from the 400 ms time-out of SetUp. The wait
    // of 3000 ms leaves ample room after the 600 ms.
    Request::instance()->setDeadline(std::chrono::milliseconds(600));
    LoadingOverlay::instance()->showToast(QString());
    const auto reply = waitForResult(Request::GET_RequestWithFullPath(trickle.url()), 3000);
    // SetUp does not touch the deadline, so it is put back here, ahead of the assertions that
    // could end the test.
    Request::instance()->setDeadline(Request::kDefaultDeadline);
    ASSERT_TRUE(reply.has_value()) << "the request never ended";
    EXPECT_FALSE(reply->has_value());
    EXPECT_EQ(lastToast(), QStringLiteral("服务器繁忙"));
    EXPECT_FALSE(LoadingOverlay::instance()->loading());
}

TEST_F(RequestLayerTest, BeaconEndsAfterTheTimeOutSilently)
{
    // The answer comes later than the 2000 ms the test waits, so a beacon that finishes in time
    // can only have been given up by the client.
    server.setReply("/log/s.gif", Reply{200, "{}", std::chrono::milliseconds(3000)});
    LoadingOverlay::instance()->showToast(QString());
    const auto beacon = waitForResult(Request::report(server.baseUrl() + "/log/s.gif?ev=view&"), 2000);
    ASSERT_TRUE(beacon.has_value()) << "the beacon never ended";
    EXPECT_FALSE(beacon->has_value());
    // The empty toast pushed above is still the newest one, so the failure was not shown.
    EXPECT_EQ(lastToast(), QString());
}

// The password digest and verification codes travel in the body only; the
// sign still covers every parameter.
TEST_F(RequestLayerTest, SecretParametersStayOutOfTheQuery)
{
    server.setReply("/login", Reply{});
    Json params = Json::object();
    params["userName"] = "lele";
    params["userPwd"] = "5f4dcc3b5aa765d61d8327deb882cf99";
    params["smsCode"] = "731905";
    ASSERT_TRUE(waitForResult(Request::POST_RequestForResponse("/login", params)).value_or(HttpReply()));

    const auto r = server.requestsTo("/login").at(0);
    // Of the three parameters only the user name may appear in the URL.
    EXPECT_EQ(r.query, "userName=lele");
    EXPECT_EQ(r.body, params.dump());
    // The signed text still lists all three in insertion order, although the query shows one.
    EXPECT_EQ(r.header("sign"), salted("{userName: lele, userPwd: 5f4dcc3b5aa765d61d8327deb882cf99, smsCode: 731905}"));
}

TEST_F(RequestLayerTest, CompletionForADestroyedOwnerIsDropped)
{
    // The delay makes sure the reply is still outstanding when the owner is deleted, and stays
    // below the 400 ms time-out.
    server.setReply("/slow", Reply{200, "{}", std::chrono::milliseconds(150)});
    int calls = 0;
    auto *owner = new QObject;
    const auto request = Request::POST_RequestForResponse("/slow");
    const auto continued = async::then(request, owner, [&calls](const HttpReply &) { return ++calls; });
    delete owner;

    // Losing the owner stops only the continuation; the request itself still completes.
    ASSERT_TRUE(waitForResult(request).has_value());
    runEventsFor(50);
    EXPECT_EQ(calls, 0);
    // The dropped continuation ends as cancelled, so code waiting on it is not left hanging.
    EXPECT_TRUE(continued.isCanceled());

    QObject living;
    // The request has already finished here, so this covers attaching to a completed future. Even
    // then the callback may run only from the event loop, which is why `calls` is still 0 right
    // after. The result is 1 for the first run, or -1 had there been no response.
    const auto later = async::then(request, &living, [&calls](const HttpReply &reply) { return reply ? ++calls : -1; });
    EXPECT_EQ(calls, 0) << "a continuation never runs inside the caller's stack";
    EXPECT_EQ(waitForResult(later), 1);
}

TEST_F(RequestLayerTest, ViewBeaconListsKeysInOrderAndFailsSilently)
{
    // For an ordinary request a 500 would raise a toast, so silence here is particular to beacons.
    server.setReply("/log/s.gif", Reply{500, "{}"});
    LoadingOverlay::instance()->showToast(QString());
    QUROReportUtil().setPg(QStringLiteral("金币")).view();
    waitFor([&] { return !server.requestsTo("/log/s.gif").empty(); }, 5000);
    // Leaves time for the 500 to reach the client after the server has recorded the request; a
    // toast would only appear then.
    runEventsFor(100);

    const auto received = server.requestsTo("/log/s.gif");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    // "pg" comes first because it was set before view() was called. Its two characters become six
    // percent-encoded UTF-8 bytes, and the trailing "&" is part of the expected query.
    EXPECT_EQ(received[0].query, "pg=%E9%87%91%E5%B8%81&ev=view&pj=zurmaMedalCoins&os=Other&uid=null&");
    // The fixture puts the beacon on the API origin, so it is signed here, unlike the beacon on a
    // host of its own above.
    EXPECT_FALSE(received[0].header("sign").empty());
    EXPECT_EQ(lastToast(), QString()) << "a failed beacon shows nothing";
    EXPECT_FALSE(LoadingOverlay::instance()->loading());
}

// The picture loader's manager: same limit mechanism, its own size.
TEST(BoundedNetworkAccessManager, AbortsRepliesPastItsLimit)
{
    ScriptedHttpServer server;
    server.setReply("/small", Reply{200, std::string(900, 'a')});
    server.setReply("/large", Reply{200, std::string(5000, 'a')});
    // The limit of 1024 bytes lies between the two bodies of 900 and 5000.
    BoundedNetworkAccessManager manager(1024);
    for (const auto &[path, exceeded] : {std::pair{"/small", false}, std::pair{"/large", true}}) {
        SCOPED_TRACE(path);
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(server.baseUrl() + path)));
        ASSERT_TRUE(waitFor([reply] { return reply->isFinished(); }));
        // Has to be asked before the reply is deleted. An aborted reply also counts as finished,
        // so only this tells the two apart.
        EXPECT_EQ(BoundedNetworkAccessManager::exceededLimit(reply), exceeded);
        // The caller owns a reply obtained from get(), and deletes it here once it has finished.
        delete reply;
    }
}

TEST(RequestSigner, ParamTextTable)
{
    // This is the text the sign is computed over: no quotes around keys or strings, ", " and ": "
    // as separators, nested values in the same form. Null and an empty object both give "{}".
    const std::pair<const char *, const char *> rows[] = {
        {"null", "{}"},
        {"{}", "{}"},
        {R"({"parentId":0})", "{parentId: 0}"},
        {R"({"b":"x y","a":-3,"c":null,"d":true,"e":1.5})", "{b: x y, a: -3, c: null, d: true, e: 1.5}"},
        {R"({"m":{"k":[1,"s",{"z":[]}]}})", "{m: {k: [1, s, {z: []}]}}"},
    };
    for (const auto &[input, text] : rows)
        EXPECT_EQ(RequestSigner::paramText(Json::parse(input)).toStdString(), text) << input;
}

TEST(NetEnvManager, JoinsCatalogueBaseAndPath)
{
    Config::mutableInstance().layoutApiBaseUrl = QStringLiteral("http://cat.example");
    // With or without a leading slash in the path, exactly one slash ends up between base and
    // path.
    EXPECT_EQ(NetEnvManager::getUrlByPath("/api/v1/x"), QStringLiteral("http://cat.example/api/v1/x"));
    EXPECT_EQ(NetEnvManager::getUrlByPath("api/v1/x"), QStringLiteral("http://cat.example/api/v1/x"));
}

} // namespace
