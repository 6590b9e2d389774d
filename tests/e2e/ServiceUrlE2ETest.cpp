#include "support/LocalServiceProcess.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The installed program as a user starts it, with a home of its own.
class HostProcess
{
public:
    explicit HostProcess(const QString &serviceIni = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.path() + "/config");
        env.insert("XDG_CACHE_HOME", m_home.path() + "/cache");
        env.insert("XDG_DATA_HOME", m_home.path() + "/data");
        env.insert("XDG_RUNTIME_DIR", m_home.path());
        env.insert("ZURMA_GRAPHICS", "software");
        m_process.setProcessEnvironment(env);
        if (!serviceIni.isEmpty()) {
            const QString folder = m_home.path() + "/config/zurmatv/zurmatv";
            QDir().mkpath(folder);
            QFile file(folder + "/service.ini");
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(serviceIni.toUtf8());
        }
    }

    ~HostProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
        }
    }

    void start(const QStringList &arguments)
    {
        m_process.start(ZURMA_HOST_BIN, arguments);
        ASSERT_TRUE(m_process.waitForStarted());
    }

    QProcess &process() { return m_process; }

    QString out()
    {
        m_out += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_out;
    }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QString m_out;
};

// The home tabs are shown once the tab list has arrived and the first tab's
// page was asked for; the lines after `from` of the service's log say both.
bool homeTabsShown(LocalServiceProcess &service, qsizetype from)
{
    return waitFor([&] {
        const QString log = service.output().mid(from);
        return log.contains("/mkt/block/getIndexListNew -> 200") && log.contains("/mkt/block/getByIndex -> 200");
    }, 30000);
}
} // namespace

// An installed client is pointed at a local service on a port that is not
// the compiled-in one, by --service-url and by the settings file, without a
// rebuild, and shows that service's home tabs.
TEST(ServiceUrl, InstalledHostShowsTheHomeTabsOfTheServiceItIsPointedAt)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X server (the test command runs Xvfb)";
    LocalServiceProcess service;
    service.logRequests();
    ASSERT_TRUE(service.start(LocalServiceProcess::binary()));
    ASSERT_NE(service.baseUrl(), "http://127.0.0.1:18080");
    struct Row
    {
        const char *name;
        QStringList arguments;
        QString serviceIni;
    } rows[] = {
        {"--service-url", {"--service-url", service.baseUrl()}, {}},
        {"settings file", {}, "[hosts]\napiBaseUrl=" + service.baseUrl() + "\nlayoutApiBaseUrl=" + service.baseUrl() + "\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const qsizetype before = service.output().size();
        HostProcess host(row.serviceIni);
        host.start(row.arguments);
        EXPECT_TRUE(waitFor([&] { return host.out().contains("service " + service.baseUrl()); }, 10000))
            << host.out().toStdString();
        EXPECT_TRUE(homeTabsShown(service, before)) << service.output().mid(before).toStdString();
        EXPECT_EQ(host.process().state(), QProcess::Running) << host.process().readAllStandardError().toStdString();
    }
}

// A malformed address is refused with a message naming it; nothing starts.
TEST(ServiceUrl, MalformedAddressIsRefusedBeforeStart)
{
    HostProcess host;
    host.start({"--service-url", "127.0.0.1:18090"});
    ASSERT_TRUE(host.process().waitForFinished(20000));
    EXPECT_EQ(host.process().exitCode(), 2);
    const QString err = QString::fromUtf8(host.process().readAllStandardError());
    EXPECT_TRUE(err.contains("--service-url \"127.0.0.1:18090\""))
        << err.toStdString();
}
