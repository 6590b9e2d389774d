#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Badges and time texts of video cards and the player.
class VideoInfoUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Badge text of a commercial type; empty for no badge.
    Q_INVOKABLE static QString getLabel(const QString &videoType);
    // Badge colours, left to right ("#RRGGBB"); two for a gradient.
    Q_INVOKABLE static QStringList getLabelBgColor(const QString &videoType);
    Q_INVOKABLE static bool isPayVideo(const QString &videoType);
    Q_INVOKABLE static bool isVipVideo(const QString &videoType);
    // "hh:mm:ss" of a length in seconds given as decimal text; empty when
    // absent or unreadable.
    static QString secondsToFormat(const std::optional<QString> &text);
    Q_INVOKABLE static QString secondsToFormat(const QString &text) { return secondsToFormat(std::optional(text)); }
    // "hh:mm:ss" of milliseconds.
    Q_INVOKABLE static QString getFormatTime(double milliseconds);
    static QString _timeSupplement(qint64 n);
};
