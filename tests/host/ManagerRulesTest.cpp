/*
 * Checks the request rules that need no network: how a path becomes an address, how headers merge,
 * which timeout applies, what counts as a web address, and which name a download gets. Each test
 * walks a table of rows, and SCOPED_TRACE says which row failed. The manager tests share one
 * process-wide instance, so their fixture takes the base URL callback and the common headers away
 * again after each test.
 */
#include "DownloadFileName.h"
#include "HostApiBase.h"
#include "QURONetworkManager.h"
#include "QURONetworkUtilsObject.h"

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace {

class ManagerRulesTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        auto *manager = QURONetworkManager::instance();
        // An empty callback brings back the compiled-in API host, so the next test does not
        // inherit this one's.
        manager->setRequestBaseUrl({});
        manager->setCommonRequestHeader({});
    }
};

TEST_F(ManagerRulesTest, CompleteUrl)
{
    struct Row
    {
        const char *path;
        std::optional<QString> base; // set through the base URL callback
        const char *expected; // "" = no request
    };
    // Read from the build, so the test holds for whichever host is compiled in. The checks at the
    // end append "/a" directly, so the value must not end in a slash.
    const QString api = kApiBaseUrl();
    // Base and path are joined with exactly one slash: ".../api/" with "/mes/..." loses one,
    // ".../api" with "mes/info" gains one. "httpbin/status" only begins with the letters "http",
    // so it still counts as a relative path.
    const Row rows[] = {
        {"", std::nullopt, ""},
        {"https://cdn.example.org/a/b?x=1", std::nullopt, "https://cdn.example.org/a/b?x=1"},
        {"wss://push.example.org/live", std::nullopt, "wss://push.example.org/live"},
        {"/mes/queryMesUserInfo", QString("http://h.example:81/api/"), "http://h.example:81/api/mes/queryMesUserInfo"},
        {"mes/info", QString("http://h.example:81/api"), "http://h.example:81/api/mes/info"},
        {"/x", QString("ftp://h.example"), ""}, // the result must again be a web address
        {"httpbin/status", QString("http://h.example"), "http://h.example/httpbin/status"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        if (row.base) {
            // Copied into the callback, because the manager keeps the callback after this pass of
            // the loop ends.
            const QString base = *row.base;
            QURONetworkManager::instance()->setRequestBaseUrl([base] { return base; });
        } else {
            QURONetworkManager::instance()->setRequestBaseUrl({});
        }
        const QUrl url = QURONetworkManager::instance()->completeUrl(QString::fromUtf8(row.path));
        // An empty QUrl prints as "", so this one comparison also covers the rows that expect no
        // request.
        EXPECT_EQ(url.toString(), QString::fromUtf8(row.expected));
    }

    // No callback, or one answering empty: the compiled-in API host.
    QURONetworkManager::instance()->setRequestBaseUrl([] { return QString(); });
    EXPECT_EQ(QURONetworkManager::instance()->completeUrl("/a").toString(), api + "/a");
    QURONetworkManager::instance()->setRequestBaseUrl({});
    EXPECT_EQ(QURONetworkManager::instance()->completeUrl("a").toString(), api + "/a");
}

TEST_F(ManagerRulesTest, MergedHeaders)
{
    struct Row
    {
        const char *name;
        QVariantMap common;
        QVariantMap own;
        QMap<QByteArray, QByteArray> expected;
    };
    // A line break would end the header line and start another, so such a header is dropped whole.
    // In the last row the request's own bad "token" also takes the common "token" with it: only
    // "appOs" is left.
    const Row rows[] = {
        {"none", {}, {}, {}},
        {"common only", {{"appOs", "linux"}}, {}, {{"appOs", "linux"}}},
        {"own only", {}, {{"token", "t"}}, {{"token", "t"}}},
        {"own wins", {{"token", "old"}, {"appOs", "linux"}}, {{"token", "new"}},
         {{"token", "new"}, {"appOs", "linux"}}},
        {"numbers as text", {}, {{"version", 3}}, {{"version", "3"}}},
        {"line breaks left out", {{"appOs", "linux"}, {"token", "common"}},
         {{"token", "t\r\nX-Injected: 1"}, {"bad\nname", "v"}}, {{"appOs", "linux"}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QURONetworkManager::instance()->setCommonRequestHeader(row.common);
        EXPECT_EQ(QURONetworkManager::instance()->mergedHeaders(row.own), row.expected);
    }
}

TEST_F(ManagerRulesTest, EffectiveTimeout)
{
    struct Row
    {
        double request;
        double common;
        std::chrono::milliseconds expected;
    };
    // The first value above zero wins, the request's before the common one, and 15 s applies when
    // neither is. So {-2, 8} gives 8 s, and 0.25 s becomes 250 ms.
    const Row rows[] = {
        {0, 0, 15s}, {3, 0, 3s}, {0, 8, 8s}, {3, 8, 3s}, {-2, 8, 8s}, {0, -4, 15s}, {0.25, 0, 250ms},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "request " << row.request << " common " << row.common);
        EXPECT_EQ(QURONetworkManager::timeoutFor(row.request, row.common), row.expected);
    }

    // The common value ignores values <= 0 and then applies to every request.
    auto *manager = QURONetworkManager::instance();
    manager->setCommonRequestTimeout(8);
    manager->setCommonRequestTimeout(0);
    manager->setCommonRequestTimeout(-1);
    EXPECT_EQ(manager->effectiveTimeout(0), 8s);
    EXPECT_EQ(manager->effectiveTimeout(2), 2s);
}

TEST(NetworkUtilsTest, UrlRuleAndJson)
{
    struct Row
    {
        const char *url;
        bool valid;
    };
    const Row rows[] = {
        {"http://a.example", true},     {"https://a.example/x", true}, {"ws://a.example", true},
        {"wss://a.example:8443/s", true}, {"ftp://a.example", false},  {"/relative/path", false},
        {"httpbin/status", false},      {"http://", false},           {"", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(QURONetworkUtilsObject::isValidUrl(QString::fromUtf8(row.url)), row.valid);
    }

    // QVariantMap keeps its keys sorted, which makes the JSON text below predictable.
    const QVariantMap map{{"a", 1}, {"b", QVariantList{true, "x"}}};
    const QString text = QURONetworkUtilsObject::toJsonString(map);
    EXPECT_EQ(text, R"({"a":1,"b":[true,"x"]})");
    EXPECT_EQ(QURONetworkUtilsObject::jsonObject(text).toMap(), map);
    EXPECT_EQ(QURONetworkUtilsObject::jsonObject(QByteArray("[1,2]")).toList(), (QVariantList{1, 2}));
    EXPECT_FALSE(QURONetworkUtilsObject::jsonObject(QByteArray("not json")).isValid());
    // A bare number is neither object nor array, so it gives empty text.
    EXPECT_TRUE(QURONetworkUtilsObject::toJsonString(QVariant(5)).isEmpty());
}

} // namespace

namespace {

// The server names the file; only a plain name inside the folder is taken.
TEST(DownloadFileNameTest, ServerSuggestedNames)
{
    struct Row
    {
        const char *disposition;
        const char *url;
        const char *expected;
    };
    // The encoded filename* wins over filename. Both kinds of slash cut the name down to its last
    // part. A suggested ".." becomes "download" and does not fall back to "movie.bin"; the address
    // is used when the header names no file, without its query.
    const Row rows[] = {
        {"attachment; filename=\"clip.mp4\"", "http://h/x/y", "clip.mp4"},
        {"attachment; filename=plain.txt", "http://h/x/y", "plain.txt"},
        {"attachment; filename=\"a.txt\"; filename*=UTF-8''%E5%84%BF%E6%AD%8C.mp3", "http://h/x", "儿歌.mp3"},
        {"attachment; filename=\"../../.bashrc\"", "http://h/x", ".bashrc"},
        {"attachment; filename=\"..\\\\..\\\\evil.exe\"", "http://h/x", "evil.exe"},
        {"attachment; filename=\"..\"", "http://h/files/movie.bin", "download"},
        {"", "http://h/files/movie.bin?token=1", "movie.bin"},
        {"", "http://h/files/", "download"},
        {"inline", "http://h", "download"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.disposition);
        EXPECT_EQ(DownloadFileName::suggested(row.disposition, QUrl(row.url)), QString::fromUtf8(row.expected));
    }
}

} // namespace
