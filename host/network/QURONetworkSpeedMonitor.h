#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

// Samples the byte counters of the machine's up, non-loopback interfaces
// (Linux /proc/net/dev) on a timer and keeps the amounts moved since the
// previous sample.
class QURONetworkSpeedMonitor : public QObject
{
    Q_OBJECT
public:
    struct Counters
    {
        qint64 received = 0;
        qint64 sent = 0;
        bool operator==(const Counters &) const = default;
    };
    // Whether an interface counts (up and not loopback).
    using InterfaceFilter = std::function<bool(const QString &name)>;

    static QURONetworkSpeedMonitor *instance();

    // "%lldB" below 1024 bytes, else "%.1fKB", "%.1fMB" or "%.1fGB".
    static QString formatSpeed(qint64 bytes);
    // Sums the counters of the interfaces `counts` accepts in a
    // /proc/net/dev text.
    static Counters parseProcNetDev(const QString &text, const InterfaceFilter &counts);
    // Reads <sysNetRoot>/<name>/flags: up and not loopback.
    static bool isCountedInterface(const QString &sysNetRoot, const QString &name);

    // Interval <= 0 becomes one second.
    void start(std::chrono::milliseconds interval = std::chrono::seconds(1));
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    std::chrono::milliseconds interval() const { return m_timer.intervalAsDuration(); }

    qint64 downloadBytes() const { return m_download; }
    qint64 uploadBytes() const { return m_upload; }
    QString downloadSpeed() const { return formatSpeed(m_download); }
    QString uploadSpeed() const { return formatSpeed(m_upload); }

    // Tests read fixture files instead of the live system.
    void setSources(const QString &procNetDev, const QString &sysNetRoot);

signals:
    void sampled();

private:
    QURONetworkSpeedMonitor();
    void sample();
    Counters read() const;

    QTimer m_timer;
    QString m_procNetDev = QStringLiteral("/proc/net/dev");
    QString m_sysNetRoot = QStringLiteral("/sys/class/net");
    Counters m_last;
    bool m_hasLast = false;
    qint64 m_download = 0;
    qint64 m_upload = 0;
};
