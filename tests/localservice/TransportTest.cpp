/*
 * Checks what lies beneath the JSON answers: byte ranges of media files, faults injected on
 * purpose and the handling of connections that are kept alive. Two tests open a raw socket,
 * because they must control the exact bytes sent and see what the server says about closing. Media
 * answers are compared with the files on disk. Faults stay in the service until they are cleared,
 * replaced or used up, so the steps of the fault test depend on their order.
 */
#include "ServiceFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

using Json = nlohmann::ordered_json;

class Transport : public ServiceFixture {
protected:
    ApiClient::Response setFault(const Json &fault)
    {
        return api->send("POST", "/dev/faults", fault.dump(), std::nullopt);
    }
    ApiClient::Response tabs() { return api->post("/mkt/block/getIndexListNew", Json{{"parentId", 0}}); }

    // A raw loopback connection to the service; reads time out after 5 s.
    int connectRaw() const
    {
        // The result is -1 when the socket cannot be made or connected. Otherwise the caller owns
        // the descriptor and has to close it.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(service->port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval timeout{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
};

TEST_F(Transport, GeneratedVideoIsServedWithByteRanges)
{
    auto streams = api->post("/aly/getPlayAddressList", Json{{"videoId", "aly-p-panda-e01"}});
    ASSERT_EQ(streams.msgCd(), "00000");
    const Json &list = streams.envelopeBody()["playInfo"];
    ASSERT_EQ(list.size(), 4u);
    std::vector<std::string> definitions;
    for (const auto &s : list)
        definitions.push_back(s["definition"]);
    EXPECT_EQ(definitions, (std::vector<std::string>{"FD", "LD", "SD", "HD"}));

    // Index 2 is the SD stream by the order checked above, which is why it is compared with the SD
    // file. fetch takes a path, so scheme and host are cut off.
    std::string url = list[2]["playURL"];
    std::string path = url.substr(url.find("/media/"));
    std::ifstream in(ServiceProcess::mediaDir() / "video" / "clip-a_SD.mp4", std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    const std::string bytes = file.str();
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(list[2]["size"], std::to_string(bytes.size()));

    auto whole = api->fetch(path);
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.body, bytes);

    // Both ends of a range count, so 100-199 is 100 bytes from offset 100. For such an answer the
    // json field holds the range text.
    auto part = api->fetch(path, "bytes=100-199");
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.json, "bytes 100-199/" + std::to_string(bytes.size()));
    EXPECT_EQ(part.body, bytes.substr(100, 100));

    auto tail = api->fetch(path, "bytes=-10");
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, bytes.substr(bytes.size() - 10));

    // The last byte of a file of n bytes is at n - 1, so a range that starts at n cannot be met.
    EXPECT_EQ(api->fetch(path, "bytes=" + std::to_string(bytes.size()) + "-").status, 416);
    // An unknown definition gives 404, and so do names whose %2F would turn into slashes and lead
    // to another folder.
    EXPECT_EQ(api->fetch("/media/video/clip-a_XD.mp4").status, 404);
    EXPECT_EQ(api->fetch("/media/img/..%2F..%2Fservice.db.png").status, 404);
    EXPECT_EQ(api->fetch("/media/video/..%2Fimg%2Fcover-panda_SD.mp4").status, 404);

    auto cover = api->fetch("/media/img/cover-panda.png");
    EXPECT_EQ(cover.status, 200);
    // A PNG file begins with one byte that is not text, so its letters start at offset 1.
    EXPECT_EQ(cover.body.substr(1, 3), "PNG");
    auto avatar = api->fetch("/media/avatar/default.png");
    EXPECT_EQ(avatar.status, 200);
    auto beacon = api->fetch("/log/s.gif?pg=QUROMedalPage&ev=view&pj=zurmaMedalCoins&os=Other&uid=null&");
    EXPECT_EQ(beacon.status, 200);
    EXPECT_EQ(beacon.body.substr(0, 3), "GIF");
}

TEST_F(Transport, FaultsApplyPerPathUntilCleared)
{
    const std::string path = "/mkt/block/getIndexListNew";
    struct Case {
        const char *name;
        Json fault;
        int status;         // 0: the exchange fails in transport
        bool jsonBody;
    } cases[] = {
        {"status", Json{{"path", path}, {"status", 503}}, 503, true},
        {"malformed", Json{{"path", path}, {"body", "malformed"}}, 200, false},
        {"truncated", Json{{"path", path}, {"body", "truncated"}}, 0, false},
        {"drop", Json{{"path", path}, {"drop", true}}, 0, false},
    };
    // Nothing is cleared between the cases: a new fault for a path replaces the one before it. A
    // body that does not parse comes back as discarded JSON.
    for (const auto &c : cases) {
        ASSERT_EQ(setFault(c.fault).status, 200) << c.name;
        auto r = tabs();
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.body;
        EXPECT_EQ(!r.json.is_discarded(), c.jsonBody) << c.name;
        EXPECT_EQ(api->post("/urm/createScanCode").msgCd(), "00000") << "other paths stay healthy";
    }

    // The slashes of the path are escaped because it travels as a query value.
    ASSERT_EQ(api->send("DELETE", "/dev/faults?path=" + std::string("%2Fmkt%2Fblock%2FgetIndexListNew"), "",
                        std::nullopt)
                  .status,
              200);
    EXPECT_EQ(tabs().msgCd(), "00000");

    // With times set to 1 the fault covers one request. The first call takes at least 300 ms and
    // the next must stay below that, so the clock is started again in between.
    ASSERT_EQ(setFault(Json{{"path", path}, {"delayMs", 300}, {"times", 1}}).status, 200);
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(tabs().msgCd(), "00000");
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    started = std::chrono::steady_clock::now();
    EXPECT_EQ(tabs().msgCd(), "00000");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300)) << "used up";

    // The star makes the fault cover paths under /media/. The DELETE further down names no path
    // and still lifts it.
    ASSERT_EQ(setFault(Json{{"path", "/media/*"}, {"status", 500}}).status, 200);
    EXPECT_EQ(api->fetch("/media/img/cover-panda.png").status, 500);
    api->send("DELETE", "/dev/faults", "", std::nullopt);
    EXPECT_EQ(api->fetch("/media/img/cover-panda.png").status, 200);

    // A fault is refused when its path lacks the leading slash or its body is not a known kind.
    EXPECT_EQ(setFault(Json{{"path", "no-slash"}}).status, 400);
    EXPECT_EQ(setFault(Json{{"path", path}, {"body", "gibberish"}}).status, 400);
}

TEST_F(Transport, GetWithABodyClosesItsConnection)
{
    // The client sends GET parameters as a body too; that body is never read,
    // so the answer must end the connection rather than keep it alive.
    int fd = connectRaw();
    ASSERT_GE(fd, 0);
    const std::string body = R"({"type":"album"})";
    // The request asks for Keep-Alive, so a "Connection: close" in the answer is the server's own
    // decision.
    const std::string request = "GET /api/v1/video/labels?type=album HTTP/1.1\r\nHost: 127.0.0.1:"
                                + std::to_string(service->port()) + "\r\n"
                                "Connection: Keep-Alive\r\nsign: " + api->signOf("{type: album}")
                                + "\r\nContent-Type: application/json\r\nContent-Length: "
                                + std::to_string(body.size()) + "\r\n\r\n" + body;
    ASSERT_EQ(::send(fd, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    std::string answer;
    char buf[4096];
    // The head may arrive in pieces. A timeout or a closed connection ends the loop too, and the
    // checks below then print what did arrive.
    while (answer.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        answer.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
}

TEST_F(Transport, PipelinedPictureRequestsAreNeverMisanswered)
{
    // Picture loaders send their requests back to back on one connection.
    // Each answer must be its own picture, and requests the server will not
    // answer must end with the connection (so the client sends them again),
    // never hang or take another picture's bytes.
    const std::vector<std::string> names = {"cover-panda", "cover-math", "icon-cartoon"};
    int fd = connectRaw();
    ASSERT_GE(fd, 0);
    std::string requests;
    // The requests are joined and sent in one go, so the later ones are on their way before the
    // first answer is read.
    for (const auto &name : names)
        requests += "GET /media/img/" + name + ".png HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(service->port())
                    + "\r\nConnection: keep-alive\r\n\r\n";
    ASSERT_EQ(::send(fd, requests.data(), requests.size(), 0), static_cast<ssize_t>(requests.size()));
    // Reads answers until all have come or one says the connection closes.
    std::string stream;
    // Marks where the next unread answer starts in the stream, while answered picks the name of
    // the picture expected there.
    size_t at = 0;
    size_t answered = 0;
    bool closing = false;
    char buf[65536];
    while (answered < names.size() && !closing) {
        const size_t headEnd = stream.find("\r\n\r\n", at);
        const size_t lengthAt = stream.find("Content-Length: ", at);
        // The length has to stand inside this head. If it is not found, npos is not below headEnd,
        // and the loop reads on. The 16 skips "Content-Length: ", and stoul stops at the line end.
        if (headEnd != std::string::npos && lengthAt < headEnd) {
            const size_t length = std::stoul(stream.substr(lengthAt + 16));
            // The 4 is the blank line after the head. With headEnd at 150 and a length of 1000,
            // the answer is complete at 1154 bytes, and the next one starts there.
            if (stream.size() >= headEnd + 4 + length) {
                std::ifstream in(ServiceProcess::mediaDir() / "img" / (names[answered] + ".png"),
                                 std::ios::binary);
                std::stringstream file;
                file << in.rdbuf();
                EXPECT_EQ(stream.substr(headEnd + 4, length), file.str()) << names[answered];
                // Only this answer's head is searched, so neither picture bytes nor a later head
                // can end the loop.
                closing = stream.substr(at, headEnd - at).find("Connection: close") != std::string::npos;
                at = headEnd + 4 + length;
                ++answered;
                continue;
            }
        }
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        ASSERT_GT(n, 0) << "request " << answered << " was neither answered nor was the connection closed";
        stream.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    // One answer is enough, as the server may close after it and leave the others to be sent
    // again.
    EXPECT_GE(answered, 1u);
}
