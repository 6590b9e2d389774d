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

TEST_F(PinningTest, OnlyShippedCertificatesForTheirHostAreAccepted)
{
    struct Row
    {
        const char *name;
        const char *serverCertificate;
        QStringList shipped;
        bool pinned; // the request asks for the pinned policy
        bool accepted;
        int handshakes; // 2: refused as untrusted, then sent once more
    };
    const Row rows[] = {
        {"shipped certificate", "pinned", {"pinned"}, true, true, 1},
        {"another certificate", "other", {"pinned"}, true, false, 2},
        {"shipped, but for another host", "wronghost", {"pinned", "wronghost"}, true, false, 1},
        {"nothing shipped", "pinned", {}, true, false, 0},
        {"no pinning: system trust only", "pinned", {"pinned"}, false, false, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString certificate = QString::fromUtf8(row.serverCertificate);
        TlsTestServer server(tls(certificate + ".crt"), tls(certificate + ".key"));
        const QString base = server.baseUrl();
        manager()->setRequestBaseUrl([base] { return base; });
        manager()->setCertificateFolder(installed(row.shipped));

        std::optional<QVariant> body;
        int failures = 0;
        QString error;
        manager()->request(
            QURONetworkManager::RequestType::JsonPost, "/mes/x", 0, {{"a", 1}}, {}, nullptr,
            [&](const QVariant &reply) { body = reply; },
            [&](const QURONetworkError &e) {
                ++failures;
                error = e.message;
            },
            row.pinned);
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

} // namespace
