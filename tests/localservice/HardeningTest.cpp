#include "RawConnection.h"
#include "ServiceFixture.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/stat.h>

using Json = nlohmann::ordered_json;

namespace {

int modeOf(const std::filesystem::path &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

class Hardening : public ServiceFixture {
};

// A cross-site form post or a rebound DNS name must not reach them.
TEST_F(Hardening, DevelopmentEndpointsAnswerOnlyTheirOwnHostWithTheHeader)
{
    const std::string port = std::to_string(service->port());
    struct Row {
        const char *name;
        httplib::Headers headers;
        int status;
    };
    const Row rows[] = {
        {"header, loopback address", {{"X-Zurma-Dev", "1"}, {"Host", "127.0.0.1:" + port}}, 200},
        {"header, localhost", {{"X-Zurma-Dev", "1"}, {"Host", "localhost:" + port}}, 200},
        {"no header (a form post)", {{"Host", "127.0.0.1:" + port}}, 403},
        {"wrong header value", {{"X-Zurma-Dev", "yes"}, {"Host", "127.0.0.1:" + port}}, 403},
        {"rebound name", {{"X-Zurma-Dev", "1"}, {"Host", "evil.example:" + port}}, 403},
        {"another port", {{"X-Zurma-Dev", "1"}, {"Host", "127.0.0.1:1"}}, 403},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        httplib::Client cli("127.0.0.1", service->port());
        auto grant = cli.Post("/dev/vip?user=doudou&vip=true", row.headers, "", "application/json");
        ASSERT_TRUE(grant);
        EXPECT_EQ(grant->status, row.status) << grant->body;
        auto codes = cli.Get("/dev/scan/pending", row.headers);
        ASSERT_TRUE(codes);
        EXPECT_EQ(codes->status, row.status) << codes->body;
    }
}

// The body size limit holds only for announced lengths, so chunked bodies
// are refused, small or large.
TEST_F(Hardening, ChunkedBodiesAreRefusedBeforeTheyAreRead)
{
    // The service closes while the client still writes the large one.
    ::signal(SIGPIPE, SIG_IGN);
    for (const size_t total : {size_t(16), size_t(8) * 1024 * 1024}) {
        SCOPED_TRACE(total);
        httplib::Client cli("127.0.0.1", service->port());
        size_t sent = 0;
        const std::string chunk(std::min(total, size_t(64 * 1024)), ' ');
        auto r = cli.Post(
            "/urm/login",
            [&](size_t, httplib::DataSink &sink) {
                if (sent >= total) {
                    sink.done();
                    return true;
                }
                sent += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            },
            "application/json");
        if (total < 1024) {
            ASSERT_TRUE(r);
            EXPECT_EQ(r->status, 411) << r->body;
        }
        EXPECT_EQ(api->post("/mkt/block/getIndexListNew", Json{{"parentId", 0}}).msgCd(), "00000");
    }
}

// A body is read only with a stated length: a transfer coding (in any
// spelling) or a missing length is refused at once and the connection ends,
// never read to the end of the connection.
TEST_F(Hardening, BodiesWithoutAStatedLengthAreRefused)
{
    const std::string host = "Host: 127.0.0.1:" + std::to_string(service->port()) + "\r\n";
    struct Row {
        const char *name;
        std::string request;
    };
    const Row rows[] = {
        {"chunked", "POST /urm/login HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n"},
        {"Chunked", "POST /urm/login HTTP/1.1\r\n" + host + "Transfer-Encoding: Chunked\r\n\r\n2\r\n{}\r\n"},
        {"other coding with a length",
         "POST /urm/login HTTP/1.1\r\n" + host + "Transfer-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}"},
        {"POST without a length", "POST /urm/login HTTP/1.1\r\n" + host + "\r\n{}"},
        {"PUT without a length", "PUT /mes/updateMesUserInfo HTTP/1.1\r\n" + host + "\r\n{}"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RawConnection connection(service->port());
        ASSERT_TRUE(connection.send(row.request));
        const std::string head = connection.head(3000);
        EXPECT_EQ(head.rfind("HTTP/1.1 411", 0), 0u) << head;
        EXPECT_NE(head.find("Connection: close"), std::string::npos) << head;
        EXPECT_TRUE(connection.closedWithin(3000));
    }
    EXPECT_EQ(api->post("/mkt/block/getIndexListNew", Json{{"parentId", 0}}).msgCd(), "00000");
}

// The sign and the nesting are checked on the raw request, before the body
// is parsed: a page that cannot sign gets nothing parsed.
TEST_F(Hardening, SignAndNestingAreCheckedBeforeTheBodyIsParsed)
{
    const std::string deepText(1 << 20, '[');
    const std::string deepJson = "{\"a\":" + std::string(20, '[') + std::string(20, ']') + "}";
    const std::string wrongSign = api->signOf("{other}");
    struct Row {
        const char *name;
        std::string body;
        std::optional<std::string> sign;
        int status;
        const char *answer; // msgCd, or the message when the code is shared
    };
    const Row rows[] = {
        {"1 MB of brackets, no sign", deepText, std::nullopt, 403, "SIGN00403"},
        {"1 MB of brackets, a sign of the wrong shape", deepText, std::string("abc"), 403, "SIGN00403"},
        {"1 MB of brackets, a wrong sign", deepText, wrongSign, 200, "请求参数嵌套过深"},
        {"valid but too deep", deepJson, wrongSign, 200, "请求参数嵌套过深"},
        {"brackets inside text do not nest", R"({"parentId":0,"t":"[[[[[[[[[[[[[[[[[[[[[["})", wrongSign, 403,
         "SIGN00403"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto r = api->send("POST", "/mkt/block/getIndexListNew", row.body, row.sign);
        EXPECT_EQ(r.status, row.status) << r.body;
        EXPECT_TRUE(r.msgCd() == row.answer || r.json.value("msgInfo", "") == row.answer) << r.body;
    }
    EXPECT_EQ(api->post("/mkt/block/getIndexListNew", Json{{"parentId", 0}}).msgCd(), "00000");
}

// Every route, not only the development ones, answers a loopback Host with
// the service's port only: a rebound DNS name reaches nothing.
TEST_F(Hardening, EveryRouteAnswersOnlyItsLoopbackHost)
{
    const std::string port = std::to_string(service->port());
    const std::pair<const char *, int> hosts[] = {
        {"127.0.0.1:", 200}, {"localhost:", 200}, {"LocalHost:", 200}, {"[::1]:", 200},
        {"evil.example:", 403}, {"127.0.0.1.evil.example:", 403},
    };
    const std::string sign = api->signOf(ApiClient::paramText(Json{{"parentId", 0}}));
    for (const auto &[name, status] : hosts) {
        SCOPED_TRACE(name);
        httplib::Client cli("127.0.0.1", service->port());
        const httplib::Headers headers = {{"Host", name + port}, {"sign", sign}};
        auto tabs = cli.Post("/mkt/block/getIndexListNew?parentId=0", headers, R"({"parentId":0})", "application/json");
        auto picture = cli.Get("/media/img/cover-panda.png", headers);
        auto page = cli.Get("/", headers);
        ASSERT_TRUE(tabs && picture && page);
        EXPECT_EQ(tabs->status, status) << tabs->body;
        EXPECT_EQ(picture->status, status);
        EXPECT_EQ(page->status, status);
    }
    for (const char *host : {"127.0.0.1", "127.0.0.1:1", ""}) {
        SCOPED_TRACE(host);
        httplib::Client cli("127.0.0.1", service->port());
        auto picture = cli.Get("/media/img/cover-panda.png", {{"Host", host}});
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 403);
    }
}

// Clients that send their request a byte at a time hold no worker that
// others need, and are cut off when their request is not in by a deadline.
TEST_F(Hardening, SlowClientsNeitherBlockOthersNorStayConnected)
{
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 12; ++i) {
        slow.push_back(std::make_unique<RawConnection>(service->port()));
        ASSERT_TRUE(slow.back()->send("G"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    httplib::Client cli("127.0.0.1", service->port());
    cli.set_read_timeout(2, 0);
    auto picture = cli.Get("/media/img/cover-panda.png");
    ASSERT_TRUE(picture) << "a normal request waited behind slow connections";
    EXPECT_EQ(picture->status, 200);

    // One byte a second keeps every single read short, not the request.
    RawConnection trickle(service->port());
    const std::string request = "GET /media/img/cover-panda.png HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const auto started = std::chrono::steady_clock::now();
    bool closed = false;
    for (size_t i = 0; i < request.size() && !closed; ++i) {
        closed = !trickle.send(request.substr(i, 1)) || trickle.closedWithin(1000);
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(10))
            break;
    }
    EXPECT_TRUE(closed);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
    for (const auto &connection : slow)
        EXPECT_TRUE(connection->closedWithin(3000));
}

TEST(HardeningFiles, DatabaseIsOwnerOnlyInAnOwnerOnlyFolder)
{
    const std::filesystem::path folder = ServiceProcess::freshDir("private") / "state" / "nested";
    const mode_t previous = ::umask(022);
    ServiceProcess service(folder / "service.db");
    std::string error;
    const bool started = service.start(error);
    ::umask(previous);
    ASSERT_TRUE(started) << error;
    EXPECT_EQ(modeOf(folder / "service.db"), 0600);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(folder.parent_path()), 0700);
    for (const char *journal : {"service.db-wal", "service.db-shm"}) {
        if (std::filesystem::exists(folder / journal)) {
            EXPECT_EQ(modeOf(folder / journal), 0600) << journal;
        }
    }
}
