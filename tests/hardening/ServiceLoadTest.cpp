/*
 * Puts the local service under load from many threads, each with its own signed keep-alive
 * connection, and checks that answered requests are neither refused nor lost. One test mixes reads
 * and writes and derives latency figures from the measured times. The other kills the service in
 * the middle of sign-ins, restarts it on the same database file and then looks up each token the
 * writers had received. In both, the threads are joined before their collected results are
 * evaluated.
 */
#include "ApiClient.h"
#include "Md5.h"
#include "ServiceProcess.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kConnections = 20;
constexpr int kRequestsPerConnection = 100;

// One kept-alive connection speaking the client's signed form.
class Connection
{
public:
    explicit Connection(int port)
        : m_signer(port)
        , m_client("127.0.0.1", port)
    {
        // Reusing one socket for the whole run is what makes the single resend in post necessary.
        m_client.set_keep_alive(true);
        m_client.set_read_timeout(20, 0);
    }

    // The envelope, or a discarded value when the exchange failed.
    Json post(const std::string &path, const Json &params, const std::string &token = {})
    {
        // The signature, the query and the body are all built from the same params, so a change to
        // one form must be matched in the others.
        const httplib::Headers headers = {{"token", token},
                                          {"sign", m_signer.signOf(ApiClient::paramText(params))},
                                          {"appOs", "linux"},
                                          {"appName", "com.zurmatv.app.vantrel"},
                                          {"appversion", "4.4.9"}};
        const std::string target = path + ApiClient::query(params);
        const std::string body = params.is_null() ? "null" : params.dump();
        auto reply = m_client.Post(target.c_str(), headers, body, "application/json");
        // Only a transport failure leads here; an HTTP error status counts as a reply and is not
        // resent. If the first attempt did reach the service, the request can be carried out
        // twice.
        if (!reply) {
            // As browsers do, a request that met a closing kept-alive socket
            // is sent once more on a new connection.
            ++retries;
            reply = m_client.Post(target.c_str(), headers, body, "application/json");
        }
        if (!reply) {
            lastError = path + ": " + httplib::to_string(reply.error());
            return Json(Json::value_t::discarded);
        }
        // Set on success too, so a reply with status 200 but a refusing envelope can still be
        // printed by the caller.
        lastError = path + ": HTTP " + std::to_string(reply->status) + " " + reply->body.substr(0, 200);
        if (reply->status != 200)
            return Json(Json::value_t::discarded);
        // With exceptions turned off, malformed text gives a discarded value; a throw here would
        // escape the worker thread and end the whole process.
        return Json::parse(reply->body, nullptr, false);
    }

    std::string lastError;
    // A plain int, because a Connection is used by one thread; the load test adds it to an atomic
    // total when the thread finishes.
    int retries = 0;

private:
    ApiClient m_signer;
    httplib::Client m_client;
};

Json loginParams(const char *user)
{
    return Json{{"userName", user}, {"userPwd", Md5::hex("zurma123")}, {"clientType", "1"}};
}

bool succeeded(const Json &envelope)
{
    // The object check comes first because value() throws on anything else, including the
    // discarded value post returns on failure.
    return envelope.is_object() && envelope.value("msgCd", "") == "00000";
}

// The local service binary this process started (its only such child).
pid_t serviceChild()
{
    const std::string parent = std::to_string(::getpid());
    for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state, ppid;
        // The first four fields of a stat file are pid, name, state and parent pid. The name
        // stands in parentheses, hence the substring search, and entries without a readable stat
        // file fail the extraction and are passed over.
        if (stat >> pid >> name >> state >> ppid && ppid == parent
            && name.find("zurma-local") != std::string::npos)
            return static_cast<pid_t>(std::stoi(pid));
    }
    return -1;
}

} // namespace

// 2,000 signed requests from 20 connections at once: reads (tabs, account)
// and writes (sign-in, watch progress). All succeed; latency is reported.
TEST(ServiceLoad, MixedRequestsOverTwentyConnections)
{
    ServiceProcess service(ServiceProcess::freshDir("load") / "service.db");
    std::string error;
    ASSERT_TRUE(service.start(error)) << error;
    const std::string token = ApiClient(service.port()).login("lele");
    ASSERT_FALSE(token.empty());

    // Sized before the threads start, so each thread appends to its own inner vector without a
    // lock and the outer one never reallocates.
    std::vector<std::vector<double>> latencies(kConnections);
    std::atomic<int> failures{0};
    std::atomic<int> retries{0};
    std::vector<std::thread> threads;
    const auto started = Clock::now();
    for (int c = 0; c < kConnections; ++c) {
        threads.emplace_back([&, c] {
            Connection connection(service.port());
            for (int i = 0; i < kRequestsPerConnection; ++i) {
                const auto sent = Clock::now();
                Json reply;
                // The remainder spreads the 100 requests of a connection evenly, 25 of each kind.
                switch (i % 4) {
                case 0: reply = connection.post("/mkt/block/getIndexListNew", Json{{"parentId", 0}}); break;
                case 1: reply = connection.post("/mes/queryMesUserInfo", nullptr, token); break;
                case 2:
                    // The play time is different for each request: connection 3 at step 6 sends
                    // 3006, and i stays below 1000.
                    reply = connection.post("/urm/addVideoRecord",
                                            Json{{"videoId", "aly-p-panda-e01"}, {"playTime", c * 1000 + i}}, token);
                    break;
                default: reply = connection.post("/urm/login", loginParams("doudou")); break;
                }
                latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                // The counter rises only for a failed reply, and being atomic it limits the
                // printed messages to the first five over all threads.
                if (!succeeded(reply) && ++failures <= 5)
                    std::fprintf(stderr, "failed: %s\n", connection.lastError.c_str());
            }
            retries += connection.retries;
        });
    }
    for (auto &thread : threads)
        thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();

    std::vector<double> all;
    for (const auto &each : latencies)
        all.insert(all.end(), each.begin(), each.end());
    // A time is recorded for failed requests as well, so the total must be 20 times 100, and the
    // percentile indexes below stay in range.
    ASSERT_EQ(all.size(), size_t(kConnections * kRequestsPerConnection));
    std::sort(all.begin(), all.end());
    // With 2000 sorted values p50 is the element at index 1000 and p99 the one at index 1980,
    // which leaves 19 slower requests above it.
    std::printf("load: %zu requests over %d connections in %.2f s (%.0f/s); p50 %.2f ms, p99 %.2f ms, max %.2f ms; %d sent again\n",
                all.size(), kConnections, seconds, all.size() / seconds, all[all.size() / 2],
                all[all.size() * 99 / 100], all.back(), retries.load());
    EXPECT_EQ(failures.load(), 0);
    EXPECT_LE(retries.load(), 2) << "transport errors, each sent again";
}

// Sign-ins (each stores a new token) from several connections until the
// service is killed outright; after a restart the database is intact, still
// in WAL mode, and holds every token whose sign-in was answered.
TEST(ServiceLoad, KillDuringWritesLosesNoAnsweredWrite)
{
    const auto db = ServiceProcess::freshDir("kill") / "service.db";
    auto service = std::make_unique<ServiceProcess>(db);
    std::string error;
    ASSERT_TRUE(service->start(error)) << error;
    // The pid is looked up now because the kill below goes straight to the process and does not
    // use ServiceProcess to stop it.
    const pid_t pid = serviceChild();
    ASSERT_GT(pid, 0);

    std::mutex mutex;
    std::condition_variable enough;
    std::vector<std::string> answered;
    std::atomic<bool> killed{false};
    std::vector<std::thread> writers;
    for (int w = 0; w < 8; ++w) {
        writers.emplace_back([&] {
            Connection connection(service->port());
            // The flag is atomic because it is read here without the mutex. Once the service is
            // dead an exchange fails, and continue leads back to this test.
            while (!killed) {
                const Json reply = connection.post("/urm/login", loginParams("lele"));
                if (!succeeded(reply))
                    continue;
                // A token is recorded only after its reply has arrived, so a sign-in cut off by
                // the kill is not expected in the database.
                std::lock_guard lock(mutex);
                answered.push_back(reply["body"]["token"].get<std::string>());
                enough.notify_all();
            }
        });
    }
    {
        std::unique_lock lock(mutex);
        // Waiting releases the mutex so that the writers can add tokens; at least 300 must be
        // answered within 15 seconds.
        ASSERT_TRUE(enough.wait_for(lock, std::chrono::seconds(15), [&] { return answered.size() >= 300; }));
        ::kill(pid, SIGKILL);
        // Set after the signal, so the writers are still sending when the service dies.
        killed = true;
    }
    // After the joins no thread touches answered or service, so both can be used without the lock.
    for (auto &writer : writers)
        writer.join();
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Confirms that the process died from a signal and had not exited by itself earlier.
    EXPECT_TRUE(WIFSIGNALED(status));
    service.reset(); // the killed process is reaped; nothing left to stop

    // The restarted service accepts the last answered token.
    ServiceProcess restarted(db);
    ASSERT_TRUE(restarted.start(error)) << error;
    EXPECT_EQ(ApiClient(restarted.port()).post("/mes/queryMesUserInfo", nullptr, answered.back()).msgCd(), "00000");
    restarted.stop();

    // Opened once the restarted service has been stopped, and read-only so that the check itself
    // changes no data.
    SQLite::Database check(db.string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(check.execAndGet("PRAGMA integrity_check").getString(), "ok");
    EXPECT_EQ(check.execAndGet("PRAGMA journal_mode").getString(), "wal");
    SQLite::Statement find(check, "SELECT COUNT(*) FROM tokens WHERE token = ?");
    int missing = 0;
    for (const std::string &token : answered) {
        find.bind(1, token);
        find.executeStep();
        // Exactly one row must match; a token stored twice counts as missing just like one that is
        // absent.
        missing += find.getColumn(0).getInt() == 1 ? 0 : 1;
        // SQLite refuses new bindings on a stepped statement until it is reset.
        find.reset();
    }
    std::printf("kill: %zu sign-ins answered before SIGKILL, %d missing after restart\n", answered.size(), missing);
    EXPECT_EQ(missing, 0);
}
