#pragma once

#include <QAccessible>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// What assistive technology sees of a window, walked in-process over the
// QAccessible interfaces a screen reader reads through AT-SPI. Texts and
// controls join the tree only while accessibility is active, that is while
// the platform bridge sees an accessibility bus: start one before the
// application object exists.

namespace accessibletree {

inline const QObject *attachedOf(const QQuickItem *item)
{
    for (const QObject *child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

inline bool ignored(const QQuickItem *item)
{
    const QObject *attached = attachedOf(item);
    return attached && attached->property("ignored").toBool();
}

// The item a screen reader reads for `item`: itself when it takes part in
// the tree, else the nearest ancestor that does.
inline const QQuickItem *owner(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem())
        if (attachedOf(up) && !ignored(up))
            return up;
    return nullptr;
}

// Roles a user acts on: each needs a name.
inline bool actionable(QAccessible::Role role)
{
    static const QSet<QAccessible::Role> roles{
        QAccessible::Button,      QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::PageTab, QAccessible::Link,        QAccessible::Slider,
        QAccessible::SpinBox,     QAccessible::MenuItem, QAccessible::ListItem,    QAccessible::ButtonMenu,
        QAccessible::ButtonDropDown};
    return roles.contains(role);
}

// Takes pointer or keyboard input: a mouse area, a tap handler's item, a
// control's button, a text field or a drop-down.
inline bool interactive(const QQuickItem *item)
{
    if (item->inherits("QQuickMouseArea") || item->inherits("QQuickAbstractButton")
        || item->inherits("QQuickTextInput") || item->inherits("QQuickComboBox"))
        return true;
    for (const QObject *child : item->children())
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    return false;
}

inline QString describe(const QQuickItem *item)
{
    const QQmlContext *context = qmlContext(item);
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName(),
             context ? context->baseUrl().fileName() : QStringLiteral("?"));
}

} // namespace accessibletree

// One walk of a window: the objects the tree reaches and what is wrong.
class AccessibleTree
{
public:
    explicit AccessibleTree(QQuickWindow &window)
    {
        if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window))
            walk(root, 0);
        checkItems(window.contentItem());
    }

    bool reaches(const QObject *object) const { return m_reached.contains(object); }
    // Whether any item under `root` (or root itself) is in the tree.
    bool reachesAnyUnder(const QQuickItem *root) const
    {
        if (reaches(root))
            return true;
        for (const QQuickItem *child : root->childItems())
            if (reachesAnyUnder(child))
                return true;
        return false;
    }

    QAccessibleInterface *interfaceOf(QObject *object) const
    {
        return reaches(object) ? QAccessible::queryAccessibleInterface(object) : nullptr;
    }

    // Names of reached, shown objects with `role` (only the selected ones
    // with `selectedOnly`); a masked field by its description.
    QStringList names(QAccessible::Role role, bool selectedOnly = false) const
    {
        QStringList out;
        for (const QObject *object : m_reached) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QObject *>(object));
            if (iface && iface->role() == role && !iface->state().invisible && (!selectedOnly || iface->state().selected))
                out << iface->text(iface->state().passwordEdit ? QAccessible::Description : QAccessible::Name);
        }
        return out;
    }

    // Unnamed controls and dialogs, doubled names, and shown controls the
    // tree does not reach.
    const QStringList &problems() const { return m_problems; }
    std::string report() const { return m_problems.join(QStringLiteral("\n  ")).toStdString(); }
    // The tree as indented "role \"name\"" lines, for a failure message.
    std::string dump() const { return m_lines.join(u'\n').toStdString(); }

private:
    void walk(QAccessibleInterface *iface, int depth)
    {
        if (depth > 200)
            return;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            if (!child || !child->object() || m_reached.contains(child->object()))
                continue;
            m_reached.insert(child->object());
            m_lines << QString(depth * 2, u' ') + QStringLiteral("%1 \"%2\"%3")
                                                     .arg(int(child->role()))
                                                     .arg(child->text(QAccessible::Name),
                                                          child->state().invisible ? QStringLiteral(" (hidden)") : QString());
            checkNode(child);
            walk(child, depth + 1);
        }
    }

    void checkNode(QAccessibleInterface *iface)
    {
        if (iface->state().invisible)
            return;
        const QString name = iface->text(QAccessible::Name).trimmed();
        const auto *item = qobject_cast<const QQuickItem *>(iface->object());
        const QString where = item ? accessibletree::describe(item) : QString::fromLatin1(iface->object()->metaObject()->className());
        // Qt keeps a masked field's name empty; its hint is the description.
        const QString label = iface->state().passwordEdit ? iface->text(QAccessible::Description).trimmed() : name;
        if ((accessibletree::actionable(iface->role()) || iface->role() == QAccessible::Dialog) && label.isEmpty())
            m_problems << QStringLiteral("no name: role %1, %2").arg(int(iface->role())).arg(where);
        static const QRegularExpression doubled(QStringLiteral("^(.+)\\s+\\1$"));
        if (doubled.match(name).hasMatch())
            m_problems << QStringLiteral("doubled name \"%1\": %2").arg(name, where);
    }

    // Every shown, enabled control must be read by the tree as a named
    // control. Content a covering dialog hides (a covered scope) is skipped.
    void checkItems(const QQuickItem *root)
    {
        for (const QQuickItem *child : root->childItems()) {
            if (!child->isVisible() || !child->isEnabled() || child->opacity() <= 0 || child->property("covered").toBool())
                continue;
            if (accessibletree::interactive(child) && !accessibletree::ignored(child))
                checkControl(child);
            checkItems(child);
        }
    }

    void checkControl(const QQuickItem *item)
    {
        const QQuickItem *reader = accessibletree::owner(item);
        QAccessibleInterface *iface = reader ? QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(reader)) : nullptr;
        if (!iface || !m_reached.contains(reader))
            m_problems << QStringLiteral("shown but not in the tree: %1").arg(accessibletree::describe(item));
        else if (!accessibletree::actionable(iface->role()))
            m_problems << QStringLiteral("no control role (read as role %1): %2").arg(int(iface->role())).arg(accessibletree::describe(item));
    }

    QSet<const QObject *> m_reached;
    QStringList m_problems;
    QStringList m_lines;
};
