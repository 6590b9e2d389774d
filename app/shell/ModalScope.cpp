#include "shell/ModalScope.h"

#include "shell/ModalScopeAccessible.h"

#include <QAccessible>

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
    emit coveredChanged();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

#include "moc_ModalScope.cpp"
