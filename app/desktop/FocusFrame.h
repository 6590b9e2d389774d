#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The keyboard's place in the window: a ring drawn around the item with
// active focus while the user moves with Tab (hidden again at the next
// mouse press). Enter presses the focused control; a control scrolled out
// of its list is brought into view. One per window, above every page.
class FocusFrame : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The focused item, while the ring is shown.
    Q_PROPERTY(QQuickItem *target READ target NOTIFY targetChanged)

public:
    static constexpr qreal kMargin = 3;

    explicit FocusFrame(QQuickItem *parent = nullptr);

    QQuickItem *target() const { return m_keyboard ? m_target.data() : nullptr; }

    // Takes pointer input or is a control's button.
    static bool isPressable(const QQuickItem *item);

signals:
    void targetChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach(QQuickWindow *window);
    void onFocusChanged();
    void follow();
    void setKeyboard(bool keyboard);
    void press(QQuickItem *item);
    static void bringIntoView(QQuickItem *item);

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_target;
    bool m_keyboard = false;
};
