/*
 * Turns the running byte totals of the machine's interfaces into the amount moved between two
 * timer ticks. start() stores a baseline, then each timeout runs sample(), which reads again,
 * subtracts the stored totals and emits sampled() once the new figures are in place. Reading
 * passes the file text to parseProcNetDev(), which asks a filter about each interface; read()
 * supplies one that looks up the flags under m_sysNetRoot. The results are amounts per interval
 * and are not divided by its length.
 */
#include "QURONetworkSpeedMonitor.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr unsigned kIffUp = 0x1;
constexpr unsigned kIffLoopback = 0x8;

QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report a size of 0, so the text is read to its end instead of by size.
    return QString::fromLatin1(file.readAll());
}

} // namespace

QURONetworkSpeedMonitor::QURONetworkSpeedMonitor()
{
    connect(&m_timer, &QTimer::timeout, this, &QURONetworkSpeedMonitor::sample);
}

QURONetworkSpeedMonitor *QURONetworkSpeedMonitor::instance()
{
    // Created on first use and never deleted, so it takes no part in static destruction. Its timer
    // belongs to the thread that makes the first call.
    static auto *monitor = new QURONetworkSpeedMonitor;
    return monitor;
}

QString QURONetworkSpeedMonitor::formatSpeed(qint64 bytes)
{
    constexpr double kKilo = 1024.0;
    // Each limit is checked on the raw count, before rounding: 1536 gives "1.5KB", while 1048575
    // is still below the MB limit and prints as "1024.0KB".
    if (bytes < 1024)
        return QString::asprintf("%lldB", static_cast<long long>(bytes));
    if (bytes < 1024 * 1024)
        return QString::asprintf("%.1fKB", bytes / kKilo);
    if (bytes < 1024LL * 1024 * 1024)
        return QString::asprintf("%.1fMB", bytes / (kKilo * kKilo));
    return QString::asprintf("%.1fGB", bytes / (kKilo * kKilo * kKilo));
}

QURONetworkSpeedMonitor::Counters QURONetworkSpeedMonitor::parseProcNetDev(const QString &text,
                                                                           const InterfaceFilter &counts)
{
    // "  eth0: rx_bytes rx_packets ... (8 receive fields) tx_bytes ..."
    Counters total;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue; // the two header lines have no "name:"
        const QString name = line.left(colon).trimmed();
        const QStringList fields = line.mid(colon + 1).split(spaces, Qt::SkipEmptyParts);
        // Eight receive fields come before the transmit fields, so index 0 is bytes received and
        // index 8 bytes sent. An empty filter accepts each name.
        if (name.isEmpty() || fields.size() < 16 || (counts && !counts(name)))
            continue;
        bool rxOk = false;
        bool txOk = false;
        const qint64 received = fields[0].toLongLong(&rxOk);
        const qint64 sent = fields[8].toLongLong(&txOk);
        // A line with one unreadable number is dropped whole, so the two totals cover the same
        // interfaces.
        if (!rxOk || !txOk)
            continue;
        total.received += received;
        total.sent += sent;
    }
    return total;
}

bool QURONetworkSpeedMonitor::isCountedInterface(const QString &sysNetRoot, const QString &name)
{
    bool ok = false;
    // The flags are hexadecimal text with a "0x" prefix, which base 16 accepts. 0x1003 has bit 0x1
    // set and 0x8 clear, so it counts; 0x9 does not.
    const unsigned flags = readAll(sysNetRoot + QLatin1Char('/') + name + QStringLiteral("/flags"))
                               .trimmed()
                               .toUInt(&ok, 16);
    return ok && (flags & kIffUp) && !(flags & kIffLoopback);
}

void QURONetworkSpeedMonitor::setSources(const QString &procNetDev, const QString &sysNetRoot)
{
    m_procNetDev = procNetDev;
    m_sysNetRoot = sysNetRoot;
    // The old baseline came from other files, so the next sample only stores a new one.
    m_hasLast = false;
}

QURONetworkSpeedMonitor::Counters QURONetworkSpeedMonitor::read() const
{
    const QString root = m_sysNetRoot;
    return parseProcNetDev(readAll(m_procNetDev),
                           [root](const QString &name) { return isCountedInterface(root, name); });
}

void QURONetworkSpeedMonitor::start(std::chrono::milliseconds interval)
{
    if (interval.count() <= 0)
        interval = std::chrono::seconds(1);
    // The baseline is taken before the timer starts, so the first tick already has a difference to
    // report.
    m_last = read();
    m_hasLast = true;
    m_download = 0;
    m_upload = 0;
    m_timer.start(interval);
}

void QURONetworkSpeedMonitor::stop()
{
    m_timer.stop();
    m_hasLast = false;
}

void QURONetworkSpeedMonitor::sample()
{
    const Counters now = read();
    if (m_hasLast) {
        // Counters that went back (an interface went away) count as nothing.
        m_download = std::max<qint64>(now.received - m_last.received, 0);
        // With 5000 stored, a new total of 6200 gives 1200, and 300 gives 0.
        m_upload = std::max<qint64>(now.sent - m_last.sent, 0);
    }
    m_last = now;
    m_hasLast = true;
    emit sampled();
}

#include "moc_QURONetworkSpeedMonitor.cpp"
