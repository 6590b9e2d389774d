#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Platform switches for views.
class PlatformInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString osName READ osName CONSTANT)
    Q_PROPERTY(bool isDesktopApp READ isDesktopApp CONSTANT)
    Q_PROPERTY(bool isDeskTop READ isDeskTop CONSTANT)
    // Shader effects draw: the scene graph is not the software one. Known
    // before any window shows, unlike GraphicsInfo.
    Q_PROPERTY(bool gpuEffects READ gpuEffects CONSTANT)

public:
    explicit PlatformInfo(QObject *parent = nullptr) : QObject(parent) {}

    QString osName() const;
    bool isDesktopApp() const;
    bool isDeskTop() const;
    bool gpuEffects() const;
};
