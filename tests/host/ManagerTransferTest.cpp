/*
 * Sends real requests from the manager to a ScriptedHttpServer and checks both ends: what the
 * callbacks received and what the server read. A test sets a reply for a path, starts the request
 * with callbacks that store the result, runs the event loop through waitFor until one of them has
 * fired, and then looks at the recorded request. The server belongs to the fixture and is new for
 * each test, while the manager is shared, so set-up points it at the current server and tear-down
 * undoes that.
 */
#include "QURONetworkManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedHttpServer.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

namespace {

using Type = QURONetworkManager::RequestType;

// The result of one request. done() is true after a failure too, so a failed request ends the wait
// at once and its message can be shown. The optionals tell "no answer yet" from an answer with an
// empty body.
struct Outcome
{
    std::optional<QVariant> body;
    std::optional<NetworkError> error;
    bool done() const { return body || error; }
};

// The callback writes through a reference, so the Outcome must live until the request has ended.
// The tests see to this by waiting for done() before it goes out of scope.
QURONetworkManager::Success store(Outcome &out)
{
    return [&out](const QVariant &body) { out.body = body; };
}

QURONetworkManager::Failure storeError(Outcome &out)
{
    return [&out](const NetworkError &error) { out.error = error; };
}

// The multipart fields the server read, by name.
std::map<std::string, ScriptedHttpServer::Request::Part> partsByName(const ScriptedHttpServer::Request &request)
{
    std::map<std::string, ScriptedHttpServer::Request::Part> parts;
    // If two parts share a name the later one replaces the earlier, so the size of the map counts
    // distinct names.
    for (const auto &part : request.parts)
        parts[part.name] = part;
    return parts;
}

class ManagerTransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Test mode moves the standard folders to a place of their own. It has to be on before the
        // cache path is read, or the removal below would delete the user's real cache folder.
        QStandardPaths::setTestModeEnabled(true);
        cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir(cache).removeRecursively();
        // The callback holds a copy of the address instead of a reference to the server, because
        // the shared manager outlives this fixture.
        const QString base = server.baseUrl();
        manager()->setRequestBaseUrl([base] { return base; });
    }
    void TearDown() override
    {
        manager()->setRequestBaseUrl({});
        manager()->setCommonRequestHeader({});
        manager()->setDebugEnabled(false);
        QDir(cache).removeRecursively();
    }
    static QURONetworkManager *manager() { return QURONetworkManager::instance(); }

    ScriptedHttpServer server;
    QString cache;
};

TEST_F(ManagerTransferTest, FourRequestTypesEncodeTheirParameters)
{
    struct Row
    {
        Type type;
        const char *method;
        const char *query;
        const char *contentType; // prefix
        const char *body; // exact, or a part of a multipart body
    };
    // The same two parameters go out in four ways. The space and "&" in "1 2&x" must become %20
    // and %26 in a query or form body but stay as they are in JSON, where 5 also remains a number.
    const Row rows[] = {
        {Type::JsonPost, "POST", "", "application/json", R"({"a":"1 2&x","n":5})"},
        {Type::Get, "GET", "a=1%202%26x&n=5", "", ""},
        {Type::FormPost, "POST", "", "application/x-www-form-urlencoded", "a=1%202%26x&n=5"},
        {Type::MultipartPost, "POST", "", "multipart/form-data; boundary=", ""},
    };
    server.setReply("/echo", {200, R"({"ok":1})"});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.method + std::string(" ") + row.contentType);
        // The server keeps the requests of all rows, so the count before sending is the index of
        // this row's request.
        const size_t before = server.requests().size();
        Outcome out;
        manager()->request(row.type, "/echo", 0, {{"a", "1 2&x"}, {"n", 5}}, {}, nullptr, store(out),
                           storeError(out));
        ASSERT_TRUE(waitFor([&] { return out.done(); }));
        // If body is empty here, done() can only have been true because of error, so reading the
        // message is valid.
        ASSERT_TRUE(out.body) << out.error->message.toStdString();
        EXPECT_EQ(out.body->toMap(), (QVariantMap{{"ok", 1}}));

        const auto request = server.requests().at(before);
        EXPECT_EQ(request.method, row.method);
        EXPECT_EQ(request.query, row.query);
        // rfind with position 0 tests for a prefix. The empty prefix of the GET row matches any
        // value.
        EXPECT_EQ(request.header("content-type").rfind(row.contentType, 0), 0u) << request.header("content-type");
        // A multipart body contains the boundary text, so it is compared part by part and not as
        // one string.
        if (row.type == Type::MultipartPost) {
            const auto parts = partsByName(request);
            ASSERT_EQ(parts.size(), 2u);
            EXPECT_EQ(parts.at("a").content, "1 2&x");
            EXPECT_EQ(parts.at("n").content, "5");
        } else if (row.type != Type::Get) {
            EXPECT_EQ(request.body, row.body);
        }
    }
}

TEST_F(ManagerTransferTest, BodiesAndHeadersOnTheWire)
{
    server.setReply("/text", {200, "plain words"});
    // "token" is set here and again on the request below, while "appOs" is set only here; the
    // server must see the request's token and the common appOs.
    manager()->setCommonRequestHeader({{"appOs", "linux"}, {"token", "common"}});
    Outcome out;
    const auto reply = manager()->request(Type::Get, "/text", 0, {}, {{"token", "own"}}, nullptr, store(out),
                                          storeError(out));
    ASSERT_TRUE(reply);
    ASSERT_TRUE(waitFor([&] { return out.done(); }));
    ASSERT_TRUE(out.body);
    // Not JSON: the raw bytes.
    EXPECT_EQ(out.body->toByteArray(), "plain words");
    const auto sent = server.requestsTo("/text").at(0);
    EXPECT_EQ(sent.header("appOs"), "linux");
    EXPECT_EQ(sent.header("token"), "own");

    // An empty path sends nothing and calls nothing back.
    Outcome none;
    EXPECT_FALSE(manager()->request(Type::JsonPost, "", 0, {}, {}, nullptr, store(none), storeError(none)));
    // A late callback could only arrive through the event loop, so the loop runs for a while
    // before the test concludes that none came.
    runEventsFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(none.done());
}

TEST_F(ManagerTransferTest, DebugLinesOnlyWhenEnabledAndNeverTheToken)
{
    LogCapture log({.quiet = true});
    // A failing reply, so the log lines of the error path are covered as well.
    server.setReply("/x", {404, "{}"});
    for (const bool debug : {false, true}) {
        manager()->setDebugEnabled(debug);
        // Drops what the pass before has logged, so each pass judges only its own lines.
        log.clear();
        Outcome out;
        manager()->request(Type::JsonPost, "/x", 0, {}, {{"token", "secret-token"}, {"sign", "sign"}}, nullptr,
                           store(out), storeError(out));
        ASSERT_TRUE(waitFor([&] { return out.done(); }));
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->httpStatus, 404);
        const QStringList lines = log.linesOf(QStringLiteral("zurma.host.net"));
        EXPECT_EQ(lines.isEmpty(), !debug) << lines.join('\n').toStdString();
        EXPECT_FALSE(lines.join('\n').contains("secret-token"));
    }
}

TEST_F(ManagerTransferTest, CookiesAreSharedAndCleared)
{
    const QUrl url(server.baseUrl());
    // Put straight into the jar for the server's address. That the server then reads "sid=42"
    // shows that the manager's requests use this same jar.
    manager()->cookieJar()->setCookiesFromUrl({QNetworkCookie("sid", "42")}, url);
    server.setReply("/c", {200, "{}"});
    Outcome out;
    manager()->request(Type::Get, "/c", 0, {}, {}, nullptr, store(out), storeError(out));
    ASSERT_TRUE(waitFor([&] { return out.done(); }));
    EXPECT_EQ(server.requestsTo("/c").at(0).header("cookie"), "sid=42");

    manager()->clearCookies();
    EXPECT_TRUE(manager()->cookieJar()->cookiesForUrl(url).isEmpty());
}

TEST_F(ManagerTransferTest, DownloadReportsProgressAndReplacesTheOldFile)
{
    const std::string payload(200 * 1024, 'z');
    server.setReply("/files/movie.bin", {200, payload});
    QDir().mkpath(cache + "/videos");
    // An older file already sits at the target path. The download must replace its contents, not
    // append to them or choose another name.
    QFile old(cache + "/videos/movie.bin");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    std::optional<QString> saved;
    std::optional<NetworkError> error;
    std::vector<std::pair<qint64, qint64>> progress;
    // "videos" is a folder below the cache folder. The file name is left empty, so it comes from
    // the address: "videos/movie.bin".
    manager()->downloadFile(
        "/files/movie.bin", {}, {}, "videos", {}, nullptr, [&](const QString &path) { saved = path; },
        [&](const NetworkError &e) { error = e; },
        [&](qint64 done, qint64 total) { progress.emplace_back(done, total); });
    ASSERT_TRUE(waitFor([&] { return saved || error; }));
    ASSERT_TRUE(saved) << error->message.toStdString();

    EXPECT_EQ(*saved, cache + "/videos/movie.bin");
    QFile file(*saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), payload);
    ASSERT_FALSE(progress.empty());
    // The last report must have done equal to total, here 200 * 1024 = 204800 bytes, and the loop
    // below checks that the count does not go back on the way.
    EXPECT_EQ(progress.back(), std::make_pair(qint64(payload.size()), qint64(payload.size())));
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress[i - 1].first, progress[i].first);
    // Nothing but the file is left in the folder.
    EXPECT_EQ(QDir(cache + "/videos").entryList(QDir::Files | QDir::Hidden), QStringList{"movie.bin"});

    // A name given by the caller wins over the address's.
    saved.reset();
    // With no folder the file lands directly in the cache folder. The progress callback is left
    // out, so it is optional.
    manager()->downloadFile(
        "/files/movie.bin", {}, {}, {}, "given.dat", nullptr, [&](const QString &path) { saved = path; },
        [&](const NetworkError &e) { error = e; });
    ASSERT_TRUE(waitFor([&] { return saved.has_value(); }));
    EXPECT_EQ(*saved, cache + "/given.dat");
}

TEST_F(ManagerTransferTest, FailedDownloadsLeaveNoFile)
{
    QDir().mkpath(cache);
    // A plain file named "blocker" stands where the first row needs a folder, so "blocker/sub"
    // cannot be created.
    QFile blocker(cache + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    server.setReply("/missing.bin", {404, "{}"});
    server.setReply("/cut.bin", {200, std::string(4096, 'c'), {}, true});

    struct Row
    {
        const char *name;
        const char *url;
        const char *folder;
        const char *message; // part of the error
        bool sent;
    };
    // Both folder rows ask for an address the server knows, yet must fail before anything is sent.
    // The other two reach the server and fail on its reply.
    const Row rows[] = {
        {"folder cannot be created", "/cut.bin", "blocker/sub", "cannot create the download folder", false},
        {"folder outside the cache", "/cut.bin", "../elsewhere", "inside the cache folder", false},
        {"not found", "/missing.bin", "dl", "HTTP 404", true},
        {"cut off", "/cut.bin", "dl", "", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const size_t before = server.requests().size();
        std::optional<NetworkError> error;
        bool succeeded = false;
        manager()->downloadFile(
            row.url, {}, {}, row.folder, {}, nullptr, [&](const QString &) { succeeded = true; },
            [&](const NetworkError &e) { error = e; });
        ASSERT_TRUE(waitFor([&] { return error || succeeded; }));
        EXPECT_FALSE(succeeded);
        EXPECT_TRUE(error->message.contains(row.message)) << error->message.toStdString();
        // The "cut off" row expects "", which every message contains, so this check makes sure
        // that there is some text at all.
        EXPECT_FALSE(error->message.isEmpty());
        EXPECT_EQ(server.requests().size() > before, row.sent);
        // Hidden files are listed too, so a leftover partial file would show. A folder that was
        // not created lists as empty, which is why this also holds for the first two rows.
        EXPECT_TRUE(QDir(cache + "/dl").entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(cache + "/../elsewhere").absoluteFilePath()));
}

TEST_F(ManagerTransferTest, MultipartUploadFromFileAndBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.png");
    QFile photo(path);
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    // The first byte is not valid UTF-8 by itself, so the comparison at the end also shows that
    // file contents are not converted as text.
    photo.write("\x89PNG fake picture");
    // Closing writes out the buffered bytes before the upload reads the file by its path.
    photo.close();
    server.setReply("POST /upload", {200, R"({"url":"/media/1.png"})"});

    // Each entry gives a file address or the bytes themselves, then the field name, the file name
    // and the content type.
    const QList<QURONetworkPostDataModel> files{
        {QUrl::fromLocalFile(path), {}, "avatar", "me.png", "image/png"},
        {QUrl::fromLocalFile(path), {}, "plain", {}, {}}, // named by its address
        {{}, "raw bytes", "blob", "b.bin", "application/octet-stream"},
        {{}, "ignored", {}, "x", "y"}, // no field name: not sent
    };
    Outcome out;
    qint64 uploaded = 0;
    // Keeps the highest count reported, so a later smaller report cannot hide that progress was
    // made.
    manager()->uploadFileData("/upload", files, {{"uid", 9}}, {}, nullptr, store(out), storeError(out),
                              [&](qint64 done, qint64) { uploaded = std::max(uploaded, done); });
    ASSERT_TRUE(waitFor([&] { return out.done(); }));
    ASSERT_TRUE(out.body) << out.error->message.toStdString();
    EXPECT_EQ(out.body->toMap().value("url"), "/media/1.png");
    EXPECT_GT(uploaded, 0);

    const auto parts = partsByName(server.requestsTo("/upload").at(0));
    // One parameter plus three of the four files; the entry without a field name is left out.
    ASSERT_EQ(parts.size(), 4u);
    struct Row
    {
        const char *name;
        const char *fileName;
        const char *contentType;
        std::string content;
    };
    // "uid" is a plain form field, so it carries neither a file name nor a content type.
    const Row rows[] = {
        {"uid", "", "", "9"},
        {"avatar", "me.png", "image/png", "\x89PNG fake picture"},
        {"plain", "photo.png", "image/png", "\x89PNG fake picture"}, // type from the file name
        {"blob", "b.bin", "application/octet-stream", "raw bytes"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto &part = parts.at(row.name);
        EXPECT_EQ(part.fileName, row.fileName);
        EXPECT_EQ(part.contentType, row.contentType);
        EXPECT_EQ(part.content, row.content);
    }
}

TEST_F(ManagerTransferTest, UploadOfAMissingFileFailsBeforeSending)
{
    Outcome out;
    const QList<QURONetworkPostDataModel> files{
        {QUrl::fromLocalFile("/nonexistent/zurma/photo.png"), {}, "avatar", {}, {}}};
    // No reply object comes back, but the failure callback still does. That differs from an empty
    // path, where nothing is called at all.
    EXPECT_FALSE(manager()->postFileData("/upload", files, {}, {}, nullptr, store(out), storeError(out)));
    ASSERT_TRUE(waitFor([&] { return out.done(); }));
    ASSERT_TRUE(out.error);
    EXPECT_TRUE(out.error->message.contains("/nonexistent/zurma/photo.png"));
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
