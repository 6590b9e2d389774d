#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// The seek slider's track: the whole width of the slider box from the
// offset's x, the theme's track height, centred vertically.
class CustomTrackShape : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QRectF getPreferredRect(const QRectF &box, double trackHeight, const QPointF &offset)
    {
        const double top = offset.y() + (box.height() - trackHeight) / 2.0;
        return QRectF(offset.x(), top, box.width(), trackHeight);
    }
};
