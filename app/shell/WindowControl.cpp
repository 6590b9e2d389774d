/*
 * Gives QML and C++ one object to read and change the main window's state. initialize() must hand
 * over the window first; until then the queries return false and the commands do nothing. The
 * window is not owned here, and the guarded pointer turns null when it is destroyed, which leads
 * back to that same idle behaviour.
 */
#include "shell/WindowControl.h"

#include <QQmlEngine>
#include <QQuickWindow>

WindowControl::WindowControl(QObject *parent)
    : QObject(parent)
{
}

WindowControl *WindowControl::instance()
{
    static auto *control = new WindowControl;
    return control;
}

WindowControl *WindowControl::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void WindowControl::initialize(QQuickWindow *window)
{
    // Drops the old window's connections, so its changes no longer reach this object and repeated
    // calls don't double the signal.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window)
        connect(m_window, &QWindow::windowStateChanged, this, &WindowControl::windowStateChanged);
}

bool WindowControl::isMaximized() const
{
    // States are flags that can be combined, so the bit is tested rather than the whole value
    // compared.
    return m_window && (m_window->windowStates() & Qt::WindowMaximized);
}

bool WindowControl::isFullScreen() const
{
    return m_window && (m_window->windowStates() & Qt::WindowFullScreen);
}

void WindowControl::maximize()
{
    if (m_window)
        m_window->showMaximized();
}

void WindowControl::restore()
{
    if (m_window)
        m_window->showNormal();
}

void WindowControl::setFullScreen(bool on)
{
    if (!m_window)
        return;
    if (on)
        m_window->showFullScreen();
    else
        m_window->showNormal();
}

#include "moc_WindowControl.cpp"
