#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

// Items named `name` under `root` in the visual tree. Delegates of list
// models have no QObject parent, so findChildren misses them.
inline void collectItemsNamed(QQuickItem *root, const QString &name, bool visibleOnly, QList<QQuickItem *> &out)
{
    for (auto *child : root->childItems()) {
        if (child->objectName() == name && (!visibleOnly || child->isVisible()))
            out << child;
        collectItemsNamed(child, name, visibleOnly, out);
    }
}

inline QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name, bool visibleOnly = false)
{
    QList<QQuickItem *> out;
    collectItemsNamed(root, name, visibleOnly, out);
    return out;
}

// The first visible item under `root` showing exactly `text` (a card title,
// for example); hidden branches are skipped.
inline QQuickItem *visibleText(QQuickItem *root, const QString &text)
{
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property("text").toString() == text)
            return child;
        if (QQuickItem *found = visibleText(child, text))
            return found;
    }
    return nullptr;
}

// Whether a visible picture under `root` is still on its way.
inline bool pictureLoading(QQuickItem *root)
{
    constexpr int kLoading = 2; // QQuickImageBase::Loading
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickImageBase") && child->property("status").toInt() == kLoading)
            return true;
        if (pictureLoading(child))
            return true;
    }
    return false;
}
