/*
 * Keeps three user choices in memory and mirrors them to an INI file. Loading and the setters both
 * end in apply(), which compares with the current members and signals only real changes. Setters
 * write the file first, so a slot that calls reload() reads the new value.
 */
#include "core/ClientSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr const char *kClarity = "client/defaultClarity";
constexpr const char *kAutoplay = "client/autoplayNext";
constexpr const char *kDownloadLimit = "client/downloadLimitBytes";

QSettings userSettings()
{
    // Built anew on each call, so a changed settings folder takes effect at the next read or
    // write.
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                         + QStringLiteral("/settings.ini"),
                     QSettings::IniFormat);
}

} // namespace

ClientSettings &ClientSettings::instance()
{
    static ClientSettings settings;
    return settings;
}

ClientSettings::ClientSettings()
{
    reload();
}

void ClientSettings::reload()
{
    const QSettings settings = userSettings();
    bool ok = false;
    const qint64 limit = settings.value(QLatin1String(kDownloadLimit), 0).toLongLong(&ok);
    // A missing autoplay entry counts as on. A limit that is not a number, or is negative, becomes
    // 0.
    apply(settings.value(QLatin1String(kClarity)).toString(), settings.value(QLatin1String(kAutoplay), true).toBool(),
          ok ? qMax<qint64>(0, limit) : 0);
}

void ClientSettings::apply(const QString &clarity, bool autoplay, qint64 limit)
{
    if (clarity != m_defaultClarity) {
        m_defaultClarity = clarity;
        emit defaultClarityChanged();
    }
    if (autoplay != m_autoplayNext) {
        m_autoplayNext = autoplay;
        emit autoplayNextChanged();
    }
    if (limit != m_downloadLimitBytes) {
        m_downloadLimitBytes = limit;
        emit downloadLimitChanged();
    }
}

void ClientSettings::write(const char *key, const QVariant &value) const
{
    // The temporary QSettings is destroyed at the end of this statement, which flushes the change
    // to the file.
    userSettings().setValue(QLatin1String(key), value);
}

void ClientSettings::setDefaultClarity(const QString &name)
{
    write(kClarity, name);
    apply(name, m_autoplayNext, m_downloadLimitBytes);
}

void ClientSettings::setAutoplayNext(bool on)
{
    write(kAutoplay, on);
    apply(m_defaultClarity, on, m_downloadLimitBytes);
}

void ClientSettings::setDownloadLimitBytes(qint64 bytes)
{
    // Clamped before both the write and apply(), so file and memory agree: -5 is stored as 0.
    bytes = qMax<qint64>(0, bytes);
    write(kDownloadLimit, bytes);
    apply(m_defaultClarity, m_autoplayNext, bytes);
}

#include "moc_ClientSettings.cpp"
