/*
 * Keeps the current city and coordinates in memory for QML and, for a city the user picked, also
 * in an ini file. chooseCity writes the file and then updates the record; restoreChosenCity reads
 * it back through the same update. A plain excuteUpdateData leaves the file alone.
 */
#include "shell/QUROLocationManager.h"

#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>

namespace {
// Shared by saving and restoring, so both handle the same fields.
constexpr const char *kKeys[] = {"cityName", "cityCode", "lat", "lng"};

QSettings userSettings()
{
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                         + QStringLiteral("/settings.ini"),
                     QSettings::IniFormat);
}
} // namespace

QUROLocationManager::QUROLocationManager(QObject *parent)
    : QObject(parent)
{
}

QUROLocationManager *QUROLocationManager::shareInstance()
{
    static auto *location = new QUROLocationManager;
    return location;
}

QUROLocationManager *QUROLocationManager::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(shareInstance(), QQmlEngine::CppOwnership);
    return shareInstance();
}

void QUROLocationManager::excuteUpdateData(const QVariantMap &map)
{
    // Keys absent from the map clear their field.
    m_cityName = map.value(QStringLiteral("cityName")).toString();
    m_cityCode = map.value(QStringLiteral("cityCode")).toString();
    m_lat = map.value(QStringLiteral("lat")).toString();
    m_lng = map.value(QStringLiteral("lng")).toString();
    emit changed();
}

void QUROLocationManager::chooseCity(const QVariantMap &map)
{
    {
        // The inner block destroys the settings object, which writes pending changes out, before
        // changed() is emitted.
        QSettings settings = userSettings();
        settings.beginGroup(QStringLiteral("location"));
        for (const char *key : kKeys)
            settings.setValue(QLatin1String(key), map.value(QLatin1String(key)).toString());
    }
    excuteUpdateData(map);
}

bool QUROLocationManager::restoreChosenCity()
{
    QSettings settings = userSettings();
    settings.beginGroup(QStringLiteral("location"));
    // The code decides whether a choice exists; a saved name alone is not restored.
    if (settings.value(QStringLiteral("cityCode")).toString().isEmpty())
        return false;
    QVariantMap map;
    for (const char *key : kKeys)
        map.insert(QLatin1String(key), settings.value(QLatin1String(key)).toString());
    // Coordinates are not compared: the same city with other coordinates leaves the record as it
    // is.
    if (map.value(QStringLiteral("cityCode")).toString() == m_cityCode
        && map.value(QStringLiteral("cityName")).toString() == m_cityName)
        return false;
    excuteUpdateData(map);
    return true;
}

#include "moc_QUROLocationManager.cpp"
