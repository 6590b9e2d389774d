/*
 * Keeps a window's normal rectangle and its maximized flag as two values, so that the rectangle is
 * left alone while the window reports itself maximized. restore() fills both before the window is
 * shown, track() follows the window's changes while it is visible, and save() writes them out. The
 * expected order is restore(), show(), save(). fitted() and firstPlacement() work on their
 * arguments alone and return an invalid rectangle when there is no usable area, which leaves the
 * window as it is.
 */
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
// Room for a window manager's title bar and borders while the real frame is
// not known yet (before the first show).
constexpr QMargins kFrameAllowance(4, 40, 4, 4);

// The screen under the rectangle's centre, or the primary one when that spot is on no screen, as
// after a monitor was unplugged. Empty without any screen.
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
    // Gives save() a rectangle even if nothing is restored or tracked.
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
    // Shrinks to the screen first, then grows to the minimum, itself capped by the screen. A
    // stored 3000x500 on 1920x1040 with a minimum of 800x600 becomes 1920x500, then 1920x600.
    QSize size = stored.size().boundedTo(available.size()).expandedTo(minimum.boundedTo(available.size()));
    QRect rect(stored.topLeft(), size);
    if (!available.contains(rect)) {
        // right() is left + width - 1, hence the + 1: on a screen from 0 to 1919 a window 800 wide
        // can start at 1120 at most, so a stored 1500 becomes 1120. std::max keeps the upper bound
        // from falling below the lower, which std::clamp requires.
        rect.moveLeft(std::clamp(rect.left(), available.left(), std::max(available.left(), available.right() - size.width() + 1)));
        rect.moveTop(std::clamp(rect.top(), available.top(), std::max(available.top(), available.bottom() - size.height() + 1)));
    }
    return rect;
}

QRect WindowPlacement::firstPlacement(const QSize &wanted, const QRect &available, const QSize &minimum,
                                      const QMargins &frame)
{
    // With kFrameAllowance an area of 1920x1040 leaves 1912x996. Centring in this part, not in the
    // whole area, keeps the title bar on screen.
    const QRect inside = available.marginsRemoved(frame);
    if (inside.isEmpty())
        return {};
    const QSize size = wanted.boundedTo(inside.size()).expandedTo(minimum.boundedTo(inside.size()));
    QRect rect(QPoint(), size);
    rect.moveCenter(inside.center());
    return rect;
}

void WindowPlacement::restore()
{
    const QSettings settings(m_file, QSettings::IniFormat);
    const QVariant stored = settings.value(QLatin1String(kGeometry));
    m_maximized = settings.value(QLatin1String(kMaximized), false).toBool();
    const QRect rect = stored.toRect();
    // Covers a missing entry as well as one that is no usable rectangle.
    if (!stored.canConvert<QRect>() || !rect.isValid()) {
        placeFirst();
        return;
    }
    const QRect fit = fitted(rect, availableAt(rect), m_window->minimumSize());
    if (fit.isValid()) {
        m_window->setGeometry(fit);
        // Set by hand because track() ignores changes to a window that is not visible yet.
        m_normal = fit;
    }
}

void WindowPlacement::placeFirst()
{
    const QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = m_window->frameMargins().isNull() ? kFrameAllowance : m_window->frameMargins();
    const QRect first = firstPlacement(m_window->size(), screen->availableGeometry(), m_window->minimumSize(), frame);
    if (first.isValid()) {
        m_window->setGeometry(first);
        m_normal = first;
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
    // Picks up the current state of a visible window; for one already closed, the last tracked
    // values stand.
    track();
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setValue(QLatin1String(kGeometry), m_normal);
    settings.setValue(QLatin1String(kMaximized), m_maximized);
    // Writes now, so that status() below reflects a failed write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcHostDesktop).noquote() << "cannot save the window placement to" << m_file;
}

void WindowPlacement::track()
{
    // A hidden window's geometry must not replace what was restored or last seen.
    if (!m_window->isVisible())
        return;
    const Qt::WindowStates states = m_window->windowStates();
    if (states & (Qt::WindowMinimized | Qt::WindowFullScreen))
        return; // neither is a state to start in
    m_maximized = states & Qt::WindowMaximized;
    // A maximized window's geometry is that of the screen; the earlier rectangle is kept for going
    // back.
    if (!m_maximized)
        m_normal = m_window->geometry();
}

#include "moc_WindowPlacement.cpp"
