#include "shell/QUROLocationManager.h"

#include <QQmlEngine>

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
