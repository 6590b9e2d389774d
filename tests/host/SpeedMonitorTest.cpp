#include "QURONetworkSpeedMonitor.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const char *name)
{
    QFile file(QString::fromLocal8Bit(qgetenv("ZURMA_TEST_DATA")) + "/fixtures/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(SpeedMonitorTest, FormatterThresholds)
{
    struct Row
    {
        qint64 bytes;
        const char *text;
    };
    const Row rows[] = {
        {0, "0B"},
        {1023, "1023B"},
        {1024, "1.0KB"},
        {1536, "1.5KB"},
        {1024 * 1024 - 1, "1024.0KB"},
        {1024 * 1024, "1.0MB"},
        {5LL * 1024 * 1024 + 512 * 1024, "5.5MB"},
        {1024LL * 1024 * 1024, "1.0GB"},
        {3LL * 1024 * 1024 * 1024 * 1024, "3072.0GB"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(QURONetworkSpeedMonitor::formatSpeed(row.bytes), row.text);
    }
}

TEST(SpeedMonitorTest, SumsTheCountedInterfacesOfTheTable)
{
    const QString text = fixture("proc_net_dev.txt");
    ASSERT_FALSE(text.isEmpty());
    struct Row
    {
        const char *name;
        QStringList counted;
        QURONetworkSpeedMonitor::Counters expected;
    };
    const Row rows[] = {
        {"wired and wireless", {"eth0", "wlan0"}, {1048576 + 512, 204800 + 256}},
        {"one", {"eth0"}, {1048576, 204800}},
        {"name glued to its numbers", {"docker0"}, {777777777, 88888888}},
        {"unreadable line skipped", {"bad0"}, {0, 0}},
        {"none", {}, {0, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList counted = row.counted;
        const auto total = QURONetworkSpeedMonitor::parseProcNetDev(
            text, [&](const QString &name) { return counted.contains(name); });
        EXPECT_EQ(total, row.expected);
    }
}

TEST(SpeedMonitorTest, InterfaceFlagsAndSampling)
{
    QTemporaryDir sys;
    writeFile(sys.filePath("lo/flags"), "0x9\n"); // up, loopback
    writeFile(sys.filePath("eth0/flags"), "0x1003\n"); // up, broadcast
    writeFile(sys.filePath("wlan0/flags"), "0x1002\n"); // down
    writeFile(sys.filePath("docker0/flags"), "garbage\n");
    EXPECT_FALSE(QURONetworkSpeedMonitor::isCountedInterface(sys.path(), "lo"));
    EXPECT_TRUE(QURONetworkSpeedMonitor::isCountedInterface(sys.path(), "eth0"));
    EXPECT_FALSE(QURONetworkSpeedMonitor::isCountedInterface(sys.path(), "wlan0"));
    EXPECT_FALSE(QURONetworkSpeedMonitor::isCountedInterface(sys.path(), "docker0"));
    EXPECT_FALSE(QURONetworkSpeedMonitor::isCountedInterface(sys.path(), "missing0"));

    // Two samples of the fixture: only eth0 counts, and it moved 2 MB down.
    const QString dev = sys.filePath("dev");
    writeFile(dev, fixture("proc_net_dev.txt").toLatin1());
    auto *monitor = QURONetworkSpeedMonitor::instance();
    monitor->setSources(dev, sys.path());
    int samples = 0;
    auto connection = QObject::connect(monitor, &QURONetworkSpeedMonitor::sampled, [&] { ++samples; });
    monitor->start(std::chrono::milliseconds(20));
    writeFile(dev, fixture("proc_net_dev.txt").replace("1048576", "3145728").toLatin1());
    ASSERT_TRUE(waitFor([&] { return samples >= 1; }));
    monitor->stop();
    QObject::disconnect(connection);
    EXPECT_EQ(monitor->downloadBytes(), 2 * 1024 * 1024);
    EXPECT_EQ(monitor->downloadSpeed(), "2.0MB");
    EXPECT_EQ(monitor->uploadSpeed(), "0B");

    // An interval of zero or less becomes one second.
    for (const auto interval : {std::chrono::milliseconds(0), std::chrono::milliseconds(-5)}) {
        monitor->start(interval);
        EXPECT_TRUE(monitor->isRunning());
        EXPECT_EQ(monitor->interval(), std::chrono::seconds(1));
        monitor->stop();
    }
}

} // namespace
