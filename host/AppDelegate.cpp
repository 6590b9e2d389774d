/*
 * Passes the delegate's fixed quit decision to Qt at installation.
 */
#include "AppDelegate.h"

#include <QGuiApplication>

void AppDelegate::install(QGuiApplication &app)
{
    app.setQuitOnLastWindowClosed(shouldTerminateAfterLastWindowClosed());
}
