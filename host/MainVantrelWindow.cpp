#include "MainVantrelWindow.h"

MainVantrelWindow::MainVantrelWindow(QWindow *parent)
    : QQuickWindow(parent)
{
    setTitle(QStringLiteral("祖尔玛TV"));
    resize(kDefaultWidth, kDefaultHeight);
    setMinimumSize(QSize(960, 600));
    setColor(QColor(0xf6, 0xf6, 0xf6));
}
