#pragma once

// Readability of what a window draws: contrast of every visible text with
// the pixels under it, and texts cut by a box that does not scroll.

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// WCAG relative luminance and contrast ratio.
inline double luminance(const QColor &c)
{
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline QColor over(const QColor &top, const QColor &below)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a), top.greenF() * a + below.greenF() * (1 - a),
                            top.blueF() * a + below.blueF() * (1 - a));
}

inline double effectiveOpacity(QQuickItem *item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// The part of `item` (in scene coordinates) that is drawn: inside every
// clipping ancestor and the window.
inline QRectF drawnRect(QQuickItem *item, QRectF local)
{
    QRectF rect = item->mapRectToScene(local);
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            rect &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return rect & QRectF(QPointF(0, 0), item->window()->size());
}

// Contrast that 90 % of the background pixels under `rect` reach with `ink`
// (the rest are anti-aliased edges of neighbouring shapes).
inline double contrastOver(const QImage &background, const QRectF &rect, const QColor &ink)
{
    std::vector<double> ratios;
    const QRect pixels = rect.toAlignedRect() & background.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor below = background.pixelColor(x, y);
            ratios.push_back(contrast(over(ink, below), below));
        }
    if (ratios.empty())
        return 100;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 10];
}

// Visible, non-empty texts under `root` (delegates included).
inline QList<QQuickItem *> visibleTexts(QQuickItem *root)
{
    QList<QQuickItem *> texts;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible() || child->opacity() == 0)
                continue;
            if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
                texts << child;
            collect(child);
        }
    };
    collect(root);
    return texts;
}

// Where a text paints its glyphs (its own coordinates), placed by its
// alignment; `overflow` keeps what runs past the item's own box.
inline QRectF paintedTextRect(QQuickItem *text, bool overflow = false)
{
    double w = text->property("contentWidth").toDouble();
    double h = text->property("contentHeight").toDouble();
    if (!overflow) {
        w = std::min(text->width(), w);
        h = std::min(text->height(), h);
    }
    const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = text->property("verticalAlignment").toInt();
    const double x = hAlign == Qt::AlignRight ? text->width() - w : hAlign == Qt::AlignHCenter ? (text->width() - w) / 2 : 0;
    const double y = vAlign == Qt::AlignBottom ? text->height() - h : vAlign == Qt::AlignVCenter ? (text->height() - h) / 2 : 0;
    return QRectF(x, y, w, h);
}

// "text (detail at x,y in name)", with the nearest named item around it.
inline QString describeText(QQuickItem *text, const QRectF &rect, const QString &detail)
{
    QString where;
    for (QQuickItem *up = text; up && where.isEmpty(); up = up->parentItem())
        where = up->objectName();
    return QStringLiteral("%1 (%2 at %3,%4 in %5)")
        .arg(text->property("text").toString(), detail)
        .arg(rect.x())
        .arg(rect.y())
        .arg(where);
}

inline bool isInside(QQuickItem *item, QQuickItem *ancestor)
{
    for (; item; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

// Visible texts of `root` whose contrast with what is drawn under them is
// below `minimum`, as "text (ratio at x,y in name)". Texts that `cover` (a
// bar floating over scrolled content) lies over are hidden, not unreadable.
inline QStringList unreadableTexts(QQuickWindow &window, QQuickItem *root, double minimum, QQuickItem *cover = nullptr)
{
    QList<QQuickItem *> texts = visibleTexts(root);
    if (cover && cover->isVisible()) {
        const QRectF covered = cover->mapRectToScene(QRectF(0, 0, cover->width(), cover->height()));
        texts.removeIf([&](QQuickItem *text) {
            return !isInside(text, cover) && covered.intersects(drawnRect(text, paintedTextRect(text)));
        });
    }
    // What lies under the texts: the window drawn without them.
    std::vector<double> opacities;
    for (QQuickItem *text : texts) {
        opacities.push_back(text->opacity());
        text->setOpacity(0);
    }
    const QImage background = window.grabWindow().convertToFormat(QImage::Format_ARGB32);
    for (std::size_t i = 0; i < opacities.size(); ++i)
        texts[int(i)]->setOpacity(opacities[i]);

    QStringList found;
    for (QQuickItem *text : texts) {
        const QRectF rect = drawnRect(text, paintedTextRect(text));
        if (rect.isEmpty())
            continue;
        QColor ink = text->property("color").value<QColor>();
        ink.setAlphaF(ink.alphaF() * effectiveOpacity(text));
        const double ratio = contrastOver(background, rect, ink);
        if (ratio < minimum)
            found << describeText(text, rect, QString::number(ratio, 'f', 2));
    }
    return found;
}

// Visible texts of `root` whose glyphs are partly cut off by a box that
// does not scroll (a card, a cell, the text itself) or, outside any
// scrolling view, by the window edge. A scrolling view's own edge cuts
// nothing: what lies past it is scrolled away.
inline QStringList clippedTexts(QQuickItem *root, double tolerance = 1.0)
{
    QStringList found;
    for (QQuickItem *text : visibleTexts(root)) {
        const QRectF painted = text->mapRectToScene(paintedTextRect(text, true));
        QRectF bounds(QPointF(-1e6, -1e6), QSizeF(2e6, 2e6));
        bool inScrollingView = false;
        for (QQuickItem *box = text; box; box = box->parentItem()) {
            if (box->inherits("QQuickFlickable")) {
                inScrollingView = true;
                break;
            }
            if (box->clip())
                bounds &= box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        }
        if (!inScrollingView)
            bounds &= QRectF(QPointF(0, 0), text->window()->size());
        const bool cut = painted.left() < bounds.left() - tolerance || painted.right() > bounds.right() + tolerance
                         || painted.top() < bounds.top() - tolerance || painted.bottom() > bounds.bottom() + tolerance;
        if (cut)
            found << describeText(text, painted, QStringLiteral("%1x%2 in a box of %3x%4")
                                                     .arg(painted.width(), 0, 'f', 0)
                                                     .arg(painted.height(), 0, 'f', 0)
                                                     .arg(bounds.width(), 0, 'f', 0)
                                                     .arg(bounds.height(), 0, 'f', 0));
    }
    return found;
}
