/*
 * Brings the first visible Qt Quick window to the front or quits the application when a bus client
 * asks; without such a window, Raise() does nothing.
 */
#include "player/MprisRootAdaptor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>

MprisRootAdaptor::MprisRootAdaptor(QObject *parent)
    : QDBusAbstractAdaptor(parent)
{
}

void MprisRootAdaptor::Raise()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (qobject_cast<QQuickWindow *>(window) && window->isVisible()) {
            window->raise();
            // raise() changes the stacking order; keyboard focus has to be requested separately.
            window->requestActivate();
            return;
        }
    }
}

void MprisRootAdaptor::Quit()
{
    QCoreApplication::quit();
}

#include "moc_MprisRootAdaptor.cpp"
