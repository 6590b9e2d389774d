/*
 * Stores the last audible volume in an INI file through one process-wide object. While that object
 * exists, follow() connects players to store() and remembered() reads the value back; without it
 * both do nothing.
 */
#include "media/VolumeMemory.h"

#include "media/MpvPlayer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>

#include <cmath>

namespace {
constexpr char kKey[] = "player/volume";
QPointer<VolumeMemory> g_memory;

std::optional<double> readVolume(const QSettings &settings)
{
    bool ok = false;
    const double volume = settings.value(QLatin1String(kKey)).toDouble(&ok);
    // Missing, unreadable, non-finite and non-positive values count as never set; larger ones are
    // capped, so 130 reads as 100.
    if (!ok || !std::isfinite(volume) || volume <= 0)
        return std::nullopt;
    return std::min(volume, 100.0);
}
} // namespace

VolumeMemory::VolumeMemory(const QString &settingsFile)
    : QObject(QCoreApplication::instance())
    , m_settings(new QSettings(settingsFile, QSettings::IniFormat, this))
{
}

VolumeMemory::~VolumeMemory() = default;

void VolumeMemory::enable(const QString &settingsFile)
{
    disable();
    g_memory = new VolumeMemory(settingsFile);
}

void VolumeMemory::disable()
{
    // Deleting the object also clears the QPointer, which is what turns the feature off.
    delete g_memory.data(); // writes what is pending
}

std::optional<double> VolumeMemory::remembered()
{
    return g_memory ? readVolume(*g_memory->m_settings) : std::nullopt;
}

void VolumeMemory::follow(MpvPlayer *player)
{
    if (!g_memory)
        return;
    // With g_memory as context the connection ends with that object, so players followed earlier
    // are not carried over to a later enable().
    connect(player, &MpvPlayer::volumeChanged, g_memory.data(), [player] {
        if (g_memory)
            g_memory->store(player->volume());
    });
}

void VolumeMemory::store(double volume)
{
    // Written as a negation so that NaN is rejected along with zero and negative volumes.
    if (!(volume > 0) || readVolume(*m_settings) == volume)
        return;
    m_settings->setValue(QLatin1String(kKey), volume);
}

#include "moc_VolumeMemory.cpp"
