#pragma once

#include "player/TarvoController.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Hands a controller down to the items below it (TarvoController::of);
// dependents hear of it only when the instance changes.
class TarvoControllerProvider : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TarvoController *controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit TarvoControllerProvider(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    TarvoController *controller() const { return m_controller; }
    void setController(TarvoController *controller)
    {
        if (controller == m_controller)
            return;
        m_controller = controller;
        emit controllerChanged();
    }

signals:
    void controllerChanged();

private:
    QPointer<TarvoController> m_controller;
};
