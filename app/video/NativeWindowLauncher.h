#pragma once

#include "video/VideoDetailVM.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Opens what the detail page shows in the host's own player window
// ("openNewWindow" on the desktop channel), with the session's token and
// VIP state.
class NativeWindowLauncher : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static NativeWindowLauncher *create(QQmlEngine *, QJSEngine *);

    // "token", "isVip" and "resId" (a programme episode) or "knowledgeId"
    // (a lesson); empty when the page shows nothing yet.
    static QVariantMap arguments(const VideoDetailVM &vm);

    Q_INVOKABLE void open(VideoDetailVM *vm) const;

private:
    explicit NativeWindowLauncher(QObject *parent = nullptr);
};
