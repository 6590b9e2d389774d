#include "shell/ModalScope.h"

#include "shell/ModalScopeAccessible.h"

#include <QAccessible>
#include <QQuickWindow>

ModalScope::ModalScope(QQuickItem *parent)
    : QQuickItem(parent)
{
    ModalScopeAccessible::install();
}

void ModalScope::setCovered(bool covered)
{
    if (m_covered == covered)
        return;
    m_covered = covered;
    if (covered)
        takeFocus();
    else
        giveFocusBack();
    emit coveredChanged();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void ModalScope::takeFocus()
{
    QQuickWindow *w = window();
    QQuickItem *focused = w ? w->activeFocusItem() : nullptr;
    if (!focused || !isAncestorOf(focused))
        return;
    m_focusBefore = focused;
    // The item and every focus scope it sits in inside this one let go, so
    // the focus falls back to a scope outside (the window's root).
    for (QQuickItem *item = focused; item && item != this; item = item->parentItem())
        if (item == focused || item->isFocusScope())
            item->setFocus(false, Qt::OtherFocusReason);
}

void ModalScope::giveFocusBack()
{
    QQuickItem *before = m_focusBefore;
    m_focusBefore.clear();
    QQuickWindow *w = window();
    if (!before || !w || !before->isVisible())
        return;
    // Only when nothing else took the focus meanwhile.
    QQuickItem *focused = w->activeFocusItem();
    if (!focused || focused == w->contentItem())
        before->forceActiveFocus(Qt::OtherFocusReason);
}

#include "moc_ModalScope.cpp"
