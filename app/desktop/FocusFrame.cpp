/*
 * Follows the window's active focus item and lays this item over it while the keyboard is in use.
 * Entering a scene attaches an event filter and two signals to the window: keys and mouse presses
 * switch m_keyboard, focus changes set m_target, and each frame calls follow(), which moves, sizes
 * and shows or hides the frame. target() joins both states, so a change of either emits
 * targetChanged.
 */
#include "desktop/FocusFrame.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>

#include <algorithm>

FocusFrame::FocusFrame(QQuickItem *parent)
    : QQuickItem(parent)
{
    setVisible(false);
    setZ(1e6);
}

void FocusFrame::itemChange(ItemChange change, const ItemChangeData &data)
{
    // The window is null when the item leaves its scene; attach() then only detaches from the old
    // one.
    if (change == ItemSceneChange)
        attach(data.window);
    QQuickItem::itemChange(change, data);
}

void FocusFrame::attach(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (!m_window)
        return;
    m_window->installEventFilter(this);
    connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FocusFrame::onFocusChanged);
    // Lists scroll and pages slide under a still focus: follow every frame.
    connect(m_window, &QQuickWindow::afterAnimating, this, &FocusFrame::follow);
}

bool FocusFrame::isPressable(const QQuickItem *item)
{
    if (!item)
        return false;
    // Compared by class name, because these Qt Quick classes have no public header.
    if (item->inherits("QQuickMouseArea") || item->inherits("QQuickAbstractButton"))
        return true;
    // Handlers are not items, so they are looked for among the QObject children rather than the
    // child items.
    const QObjectList children = item->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject *child) { return child->inherits("QQuickTapHandler"); });
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // The key is not consumed, so Tab still moves the focus.
            setKeyboard(true);
        } else if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_window) {
            QQuickItem *focused = m_window->activeFocusItem();
            // A text input keeps its Enter even when it has a tap handler.
            if (isPressable(focused) && !focused->inherits("QQuickTextInput")) {
                press(focused);
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonPress:
        setKeyboard(false);
        break;
    default:
        break;
    }
    return QQuickItem::eventFilter(watched, event);
}

void FocusFrame::press(QQuickItem *item)
{
    if (item->inherits("QQuickAbstractButton")) {
        QMetaObject::invokeMethod(item, "click");
        return;
    }
    // A click at the centre, as the pointer would give it.
    const QPointF local = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = m_window->mapToGlobal(local);
    // The press sent below passes through eventFilter(), which would hide the ring; the mode is
    // kept here and put back after the release.
    const bool keyboard = m_keyboard;
    QMouseEvent down(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &up);
    setKeyboard(keyboard);
}

void FocusFrame::setKeyboard(bool keyboard)
{
    if (keyboard == m_keyboard)
        return;
    m_keyboard = keyboard;
    emit targetChanged();
    follow();
}

void FocusFrame::onFocusChanged()
{
    QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    if (focused == m_window->contentItem())
        focused = nullptr;
    // Kept in mouse mode too, so the ring has its item as soon as Tab is pressed.
    m_target = focused;
    if (m_keyboard && focused)
        bringIntoView(focused);
    emit targetChanged();
    follow();
}

void FocusFrame::follow()
{
    QQuickItem *item = target();
    const bool show = item && item->isVisible() && item->width() > 0 && parentItem();
    if (show) {
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Goes through the scene because the target may sit under another parent. An item of 50 x
        // 20 at (10, 10) gives a frame of 56 x 26 at (7, 7).
        const QRectF rect = parentItem()->mapRectFromScene(scene).adjusted(-kMargin, -kMargin, kMargin, kMargin);
        setPosition(rect.topLeft());
        setSize(rect.size());
    }
    setVisible(show);
}

void FocusFrame::bringIntoView(QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        QQuickItem *content = up->property("contentItem").value<QQuickItem *>();
        if (!content)
            return;
        const QRectF rect = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        // Positions inside the content compare directly with contentY. With a height of 400 and
        // contentY 100, an item from 480 to 520 ends below 500, so contentY becomes 120.
        const qreal y = up->property("contentY").toReal();
        const qreal x = up->property("contentX").toReal();
        if (rect.top() < y)
            up->setProperty("contentY", rect.top());
        else if (rect.bottom() > y + up->height())
            up->setProperty("contentY", rect.bottom() - up->height());
        if (rect.left() < x)
            up->setProperty("contentX", rect.left());
        else if (rect.right() > x + up->width())
            up->setProperty("contentX", rect.right() - up->width());
        // Only the nearest flickable is moved, not those around it.
        return;
    }
}

#include "moc_FocusFrame.cpp"
