/*
 * Builds the accessible view of a ModalScope from the live item tree. The factory makes an
 * interface for a scope, and children() gathers the items below it anew for each query, so
 * child(), childCount(), indexOfChild() and childAt() all follow the covered flag without any
 * cache to refresh. Each query also copes with a scope that is already gone.
 */
#include "shell/ModalScopeAccessible.h"

#include "shell/ModalScope.h"

#include <QQuickWindow>

namespace {

// The Accessible attached object QML gives an item once it takes part in
// the accessible tree (set in QML, or by Qt Quick for texts and controls).
const QObject *accessibleAttached(const QQuickItem *item)
{
    // Matched by class name because the attached type is private to Qt Quick; the object is looked
    // up among the item's direct QObject children.
    for (const QObject *child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

// An item without the attached object, or with its "ignored" property set, takes no part.
bool takesPart(const QQuickItem *item)
{
    const QObject *attached = accessibleAttached(item);
    return attached && !attached->property("ignored").toBool();
}

// Accessible items below `item`; an item that takes no part lends its
// children to the nearest one that does, as Qt Quick's own tree does.
void collect(const QQuickItem *item, QList<QQuickItem *> &out)
{
    // The search stops at an item that takes part: what lies below it belongs to that item's own
    // interface.
    for (QQuickItem *child : item->childItems()) {
        if (takesPart(child))
            out << child;
        else
            collect(child, out);
    }
}

QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (auto *scope = qobject_cast<ModalScope *>(object))
        return new ModalScopeAccessible(scope);
    // Null tells Qt to ask the next factory, so other objects keep their usual interfaces.
    return nullptr;
}

} // namespace

ModalScopeAccessible::ModalScopeAccessible(ModalScope *scope)
    : QAccessibleObject(scope)
{
}

void ModalScopeAccessible::install()
{
    // Each ModalScope constructor calls this; the static's initialiser runs once, so the factory
    // is registered a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

ModalScope *ModalScopeAccessible::scope() const
{
    // The cast holds because makeInterface() builds this class for a ModalScope only. object()
    // turns null once the scope is destroyed, hence the null checks in the callers.
    return static_cast<ModalScope *>(object());
}

QList<QQuickItem *> ModalScopeAccessible::children() const
{
    QList<QQuickItem *> out;
    if (scope() && !scope()->covered())
        collect(scope(), out);
    return out;
}

QWindow *ModalScopeAccessible::window() const
{
    return scope() ? scope()->window() : nullptr;
}

QAccessibleInterface *ModalScopeAccessible::parent() const
{
    QQuickItem *up = scope() ? scope()->parentItem() : nullptr;
    // Climbs past items that take no part, mirroring collect(), so parent and child links agree.
    // At the window's content item the window itself becomes the parent.
    while (up && !takesPart(up)) {
        if (up->window() && up == up->window()->contentItem())
            return QAccessible::queryAccessibleInterface(up->window());
        up = up->parentItem();
    }
    return up ? QAccessible::queryAccessibleInterface(up) : nullptr;
}

QAccessibleInterface *ModalScopeAccessible::child(int index) const
{
    const QList<QQuickItem *> items = children();
    return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
}

int ModalScopeAccessible::childCount() const
{
    return int(children().size());
}

int ModalScopeAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Gives -1 for a null or foreign child, and for any child while the scope is covered, as the
    // list is then empty.
    return child ? int(children().indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
}

QAccessibleInterface *ModalScopeAccessible::childAt(int x, int y) const
{
    const QList<QQuickItem *> items = children();
    // Walks backwards because later siblings are drawn over earlier ones at equal z, so the
    // topmost match wins; x and y are screen coordinates, like rect().
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(*it);
        if (iface && iface->rect().contains(x, y))
            return iface;
    }
    return nullptr;
}

QString ModalScopeAccessible::text(QAccessible::Text type) const
{
    const QObject *attached = scope() ? accessibleAttached(scope()) : nullptr;
    if (!attached)
        return {};
    if (type == QAccessible::Name)
        return attached->property("name").toString();
    if (type == QAccessible::Description)
        return attached->property("description").toString();
    return {};
}

QAccessible::Role ModalScopeAccessible::role() const
{
    return QAccessible::Pane;
}

QAccessible::State ModalScopeAccessible::state() const
{
    QAccessible::State state;
    const ModalScope *item = scope();
    // A covered scope counts as invisible here although it is still drawn.
    if (!item || !item->isVisible() || !item->window() || !item->window()->isVisible() || item->covered())
        state.invisible = true;
    return state;
}

QRect ModalScopeAccessible::rect() const
{
    const ModalScope *item = scope();
    if (!item || !item->window())
        return {};
    // Goes from item to scene to screen: an item at scene (10.6, 20) rounds to (11, 20), and in a
    // window whose content starts at (100, 50) it lands at (111, 70).
    const QPointF topLeft = item->mapToScene(QPointF(0, 0));
    return QRect(item->window()->mapToGlobal(topLeft.toPoint()), QSize(int(item->width()), int(item->height())));
}
