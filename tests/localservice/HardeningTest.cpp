#include "ServiceFixture.h"

#include <httplib.h>

#include <csignal>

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
