#pragma once

#include <QAccessibleObject>
#include <QList>

class ModalScope;
class QQuickItem;

// The accessible face of a ModalScope: a plain pane whose children are the
// accessible items below it, or none while the scope is covered.
class ModalScopeAccessible : public QAccessibleObject
{
public:
    explicit ModalScopeAccessible(ModalScope *scope);

    // Registers the interface factory once; later factories are asked first,
    // so this one answers before Qt Quick's own.
    static void install();

    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

private:
    ModalScope *scope() const;
    QList<QQuickItem *> children() const;
};
