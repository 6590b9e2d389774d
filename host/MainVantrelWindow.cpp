/*
 * Sets up the main window and owns the player controller, whose requests to open a link or refresh
 * the token it forwards to the desktop channel. An accepted close of this window ends the
 * application.
 */
#include "MainVantrelWindow.h"

#include "QUROVantrelMethodChannel.h"
#include "VideoPlayController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plug-in has to be imported by name, or the linker may drop it.
Q_IMPORT_QML_PLUGIN(Zurma_NativePlayerPlugin)

MainVantrelWindow::MainVantrelWindow(QWindow *parent)
    : QQuickWindow(parent)
    , m_testWindow(new VideoPlayController(PreviewGate::kDefaultLimitSeconds))
{
    m_testWindow->setUrlOpener([](const QUrl &url) { return QUROVantrelMethodChannel::instance()->openUrl(url); });
    m_testWindow->setTokenUpdater([] { QUROVantrelMethodChannel::instance()->sendUpdateToken(); });
    setTitle(QStringLiteral("祖尔玛TV"));
    resize(kDefaultWidth, kDefaultHeight);
    setMinimumSize(QSize(kMinimumWidth, kMinimumHeight));
    setColor(QColor(0xf6, 0xf6, 0xf6));
}

MainVantrelWindow::~MainVantrelWindow()
{
    delete m_testWindow;
}

void MainVantrelWindow::bringToFront()
{
    // Clears just the minimized flag, so a maximized window comes back maximized.
    if (windowStates() & Qt::WindowMinimized)
        setWindowStates(windowStates() & ~Qt::WindowMinimized);
    if (!isVisible())
        show();
    raise();
    requestActivate();
}

bool MainVantrelWindow::event(QEvent *event)
{
    // The base class goes first because its handling can still refuse the close, which
    // isAccepted() then shows.
    const bool handled = QQuickWindow::event(event);
    // The player window outlives a close of its own (it hides): it must not
    // keep the process alive once the main window is gone.
    if (event->type() == QEvent::Close && event->isAccepted())
        QCoreApplication::quit();
    return handled;
}

#include "moc_MainVantrelWindow.cpp"
