/*
 * Holds colours that QML can overwrite one by one. They share one change signal, which does not
 * say which colour changed, so a listener has to read them all again.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The four paints of the progress bar.
class TarvoProgressColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor backgroundColor MEMBER m_background NOTIFY colorsChanged)
    Q_PROPERTY(QColor bufferedColor MEMBER m_buffered NOTIFY colorsChanged)
    Q_PROPERTY(QColor handleColor MEMBER m_handle NOTIFY colorsChanged)
    Q_PROPERTY(QColor playedColor MEMBER m_played NOTIFY colorsChanged)

public:
    explicit TarvoProgressColors(QObject *parent = nullptr) : QObject(parent) {}

signals:
    void colorsChanged();

private:
    QColor m_background{0x99, 0x99, 0x99};
    QColor m_buffered{0xCC, 0xCC, 0xCC};
    // Starts equal to the played colour, but changing one leaves the other as it is.
    QColor m_handle{0x00, 0xC1, 0xDE};
    QColor m_played{0x00, 0xC1, 0xDE};
};
