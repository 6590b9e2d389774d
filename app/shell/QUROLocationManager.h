#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The user's city and coordinates; all texts, absent (empty) at first.
class QUROLocationManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString cityName READ cityName NOTIFY changed)
    Q_PROPERTY(QString cityCode READ cityCode NOTIFY changed)
    Q_PROPERTY(QString lat READ lat NOTIFY changed)
    Q_PROPERTY(QString lng READ lng NOTIFY changed)

public:
    static QUROLocationManager *shareInstance();
    static QUROLocationManager *create(QQmlEngine *, QJSEngine *);

    QString cityName() const { return m_cityName; }
    QString cityCode() const { return m_cityCode; }
    QString lat() const { return m_lat; }
    QString lng() const { return m_lng; }

    Q_INVOKABLE void excuteUpdateData(const QVariantMap &map);
    // A city the user picked: updates the record and keeps it in the user's
    // settings for the next start.
    Q_INVOKABLE void chooseCity(const QVariantMap &map);
    // Applies the city kept by chooseCity, if any and if it differs; true
    // when the record changed.
    bool restoreChosenCity();

signals:
    void changed();

private:
    explicit QUROLocationManager(QObject *parent = nullptr);

    QString m_cityName;
    QString m_cityCode;
    QString m_lat;
    QString m_lng;
};
