#include "WindowPlacement.h"

#include "DesktopLogging.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>

#include <algorithm>

namespace {
constexpr char kGeometry[] = "window/geometry";
constexpr char kMaximized[] = "window/maximized";

QRect availableAt(const QRect &rect)
{
    if (QScreen *screen = QGuiApplication::screenAt(rect.center()))
        return screen->availableGeometry();
    QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry() : QRect();
}
} // namespace

WindowPlacement::WindowPlacement(QWindow *window, QString settingsFile, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_file(std::move(settingsFile))
{
    m_normal = m_window->geometry();
    connect(m_window, &QWindow::xChanged, this, &WindowPlacement::track);
    connect(m_window, &QWindow::yChanged, this, &WindowPlacement::track);
    connect(m_window, &QWindow::widthChanged, this, &WindowPlacement::track);
    connect(m_window, &QWindow::heightChanged, this, &WindowPlacement::track);
    connect(m_window, &QWindow::windowStateChanged, this, &WindowPlacement::track);
}

QString WindowPlacement::defaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.ini");
}

QRect WindowPlacement::fitted(const QRect &stored, const QRect &available, const QSize &minimum)
{
    if (!stored.isValid() || available.isEmpty())
        return {};
    QSize size = stored.size().boundedTo(available.size()).expandedTo(minimum);
    QRect rect(stored.topLeft(), size);
    if (!available.contains(rect)) {
        rect.moveLeft(std::clamp(rect.left(), available.left(), std::max(available.left(), available.right() - size.width() + 1)));
        rect.moveTop(std::clamp(rect.top(), available.top(), std::max(available.top(), available.bottom() - size.height() + 1)));
    }
    return rect;
}

void WindowPlacement::restore()
{
    const QSettings settings(m_file, QSettings::IniFormat);
    const QVariant stored = settings.value(QLatin1String(kGeometry));
    m_maximized = settings.value(QLatin1String(kMaximized), false).toBool();
    if (!stored.canConvert<QRect>())
        return;
    const QRect rect = stored.toRect();
    const QRect fit = fitted(rect, availableAt(rect), m_window->minimumSize());
    if (fit.isValid()) {
        m_window->setGeometry(fit);
        m_normal = fit;
    }
}

void WindowPlacement::show()
{
    if (m_maximized)
        m_window->showMaximized();
    else
        m_window->show();
}

void WindowPlacement::save()
{
    track();
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setValue(QLatin1String(kGeometry), m_normal);
    settings.setValue(QLatin1String(kMaximized), m_maximized);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcHostDesktop).noquote() << "cannot save the window placement to" << m_file;
}

void WindowPlacement::track()
{
    if (!m_window->isVisible())
        return;
    const Qt::WindowStates states = m_window->windowStates();
    if (states & (Qt::WindowMinimized | Qt::WindowFullScreen))
        return; // neither is a state to start in
    m_maximized = states & Qt::WindowMaximized;
    if (!m_maximized)
        m_normal = m_window->geometry();
}
