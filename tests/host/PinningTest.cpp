#include "QURONetworkManager.h"
#include "TlsTestServer.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

QString tls(const QString &name)
{
    return QString::fromLocal8Bit(qgetenv("ZURMA_TEST_DATA")) + "/tls/" + name;
}

class PinningTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        manager()->setRequestBaseUrl({});
        manager()->setCertificateFolder(QString());
    }
    static QURONetworkManager *manager() { return QURONetworkManager::instance(); }

    // A folder of "installed" certificates.
    QString installed(const QStringList &names)
    {
        const QString folder = certs.filePath(QString::number(++folders));
        QDir().mkpath(folder);
        for (const QString &name : names)
            QFile::copy(tls(name + ".crt"), folder + "/" + name + ".crt");
        return folder;
    }

    QTemporaryDir certs;
    int folders = 0;
};

// With certificates installed, every request to the base URL's origin is
// pinned: a shipped (self-signed) certificate is taken where the system's
// trust alone would refuse it. Without them, or for another origin, the
// system's trust decides.
TEST_F(PinningTest, RequestsToTheBaseOriginArePinnedWhileCertificatesAreInstalled)
{
    struct Row
    {
        const char *name;
        const char *serverCertificate;
        QStringList shipped;
        bool baseIsTheServer; // else the base URL names another port
        bool accepted;
        int handshakes; // 2: refused as untrusted, then sent once more
    };
    const Row rows[] = {
        {"shipped certificate", "pinned", {"pinned"}, true, true, 1},
        {"another certificate", "other", {"pinned"}, true, false, 2},
        {"shipped, but for another host", "wronghost", {"pinned", "wronghost"}, true, false, 1},
        {"nothing shipped: system trust", "pinned", {}, true, false, 2},
        {"another origin: system trust", "pinned", {"pinned"}, false, false, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString certificate = QString::fromUtf8(row.serverCertificate);
        TlsTestServer server(tls(certificate + ".crt"), tls(certificate + ".key"));
        const QString base = row.baseIsTheServer ? server.baseUrl() : QStringLiteral("https://127.0.0.1:1");
        manager()->setRequestBaseUrl([base] { return base; });
        manager()->setCertificateFolder(installed(row.shipped));

        std::optional<QVariant> body;
        int failures = 0;
        QString error;
        manager()->request(
            QURONetworkManager::RequestType::JsonPost, server.baseUrl() + "/mes/x", 0, {{"a", 1}}, {}, nullptr,
            [&](const QVariant &reply) { body = reply; },
            [&](const NetworkError &e) {
                ++failures;
                error = e.message;
            });
        ASSERT_TRUE(waitFor([&] { return body || failures > 0; }));
        runEventsFor(std::chrono::milliseconds(100)); // no second answer, no late retry
        EXPECT_EQ(body.has_value(), row.accepted) << error.toStdString();
        EXPECT_EQ(failures, row.accepted ? 0 : 1);
        EXPECT_EQ(server.handshakes(), row.handshakes);
        if (row.accepted)
            EXPECT_EQ(body->toMap().value("secure"), true);
        else
            EXPECT_EQ(server.served(), 0);
    }
}

// The origin is scheme, host and port, however they are spelled.
TEST_F(PinningTest, PinnedOriginComparesSchemeHostAndPort)
{
    struct Row
    {
        const char *base;
        const char *url;
        bool pinned;
    };
    const Row rows[] = {
        {"https://api.test", "https://api.test/mes/x", true},
        {"https://api.test", "https://api.test:443/mes/x", true},
        {"https://api.test:443/v1", "https://api.test/other", true},
        {"https://api.test", "https://API.Test/mes/x", true},
        {"https://api.test", "https://api.test.example/mes/x", false},
        {"https://api.test", "https://api.test:8443/mes/x", false},
        {"https://api.test:84", "https://api.test:8443/mes/x", false},
        {"https://api.test", "http://api.test/mes/x", false},
        {"http://api.test", "http://api.test/mes/x", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.base) + " / " + row.url);
        const QString base = QString::fromLatin1(row.base);
        manager()->setRequestBaseUrl([base] { return base; });
        EXPECT_EQ(manager()->onPinnedOrigin(QUrl(QString::fromLatin1(row.url))), row.pinned);
    }
}

} // namespace
