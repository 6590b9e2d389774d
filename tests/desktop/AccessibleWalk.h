#pragma once

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>

// The QML Accessible attached object of `object`, if it has one.
inline QObject *accessibleOf(const QObject *object)
{
    for (QObject *child : object->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

inline bool namedAndRoled(const QObject *object)
{
    const QObject *a = object ? accessibleOf(object) : nullptr;
    return a && !a->property("name").toString().isEmpty() && a->property("role").toInt() != 0;
}

inline bool ignoredForAccessibility(const QObject *object)
{
    const QObject *a = accessibleOf(object);
    return a && a->property("ignored").toBool();
}

// Takes pointer input or is a button of the controls.
inline bool isInteractive(const QQuickItem *item)
{
    if (item->inherits("QQuickMouseArea") || item->inherits("QQuickAbstractButton"))
        return true;
    for (const QObject *child : item->children())
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    return false;
}

// A mouse area is named when it or the control it sits in is; a control's
// button also by its text.
inline bool isNamed(const QQuickItem *item)
{
    if (namedAndRoled(item))
        return true;
    if (item->inherits("QQuickAbstractButton") && !item->property("text").toString().isEmpty())
        return true;
    return item->inherits("QQuickMouseArea") && namedAndRoled(item->parentItem());
}

inline QString describe(const QQuickItem *item)
{
    const QQmlContext *context = qmlContext(item);
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName(),
             context ? context->baseUrl().fileName() : QStringLiteral("?"));
}

// Every visible, enabled interactive item under `root` without a name and role.
inline void collectUnnamed(const QQuickItem *root, QStringList &out)
{
    for (const QQuickItem *child : root->childItems()) {
        if (!child->isVisible() || !child->isEnabled() || child->opacity() <= 0 || ignoredForAccessibility(child))
            continue;
        if (isInteractive(child) && !isNamed(child))
            out << describe(child);
        collectUnnamed(child, out);
    }
}
