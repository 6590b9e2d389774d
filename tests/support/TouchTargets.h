#pragma once

#include "support/AccessibleTree.h"

#include <QQuickItem>
#include <QStringList>

// Shown, enabled controls under `root` whose hit area is smaller than
// `minimum` x `minimum` logical pixels. A mouse area is measured itself; a
// control's button by its own box. Content a dialog covers is skipped.
inline void collectSmallTargets(const QQuickItem *root, qreal minimum, QStringList &out)
{
    for (const QQuickItem *child : root->childItems()) {
        if (!child->isVisible() || !child->isEnabled() || child->opacity() <= 0 || child->property("covered").toBool())
            continue;
        const bool target = accessibletree::interactive(child) && !accessibletree::ignored(child);
        if (target && (child->width() < minimum || child->height() < minimum))
            out << QStringLiteral("%1x%2 %3").arg(child->width()).arg(child->height()).arg(accessibletree::describe(child));
        collectSmallTargets(child, minimum, out);
    }
}
