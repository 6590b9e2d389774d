#include "StartupProbe.h"

#include "media/BenchMarks.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

namespace {
// A page counts as drawn once this many covers are in view and all loaded.
constexpr int kCoversInView = 3;
constexpr int kImageReady = 1; // QQuickImageBase::Ready

struct CoverCount
{
    int loaded = 0;
    int pending = 0;
};

void countCovers(QQuickItem *item, const QRectF &view, CoverCount &count)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickImageBase")) {
        const QUrl source = item->property("source").toUrl();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (source.scheme().startsWith(QLatin1String("http")) && box.intersects(view))
            (item->property("status").toInt() == kImageReady ? count.loaded : count.pending)++;
    }
    for (QQuickItem *child : item->childItems())
        countCovers(child, view, count);
}
} // namespace

void StartupProbe::install(QQuickWindow *window)
{
    if (!benchmarks::enabled() || !window)
        return;
    if (qEnvironmentVariable("ZURMA_BENCH_MARKS") == QLatin1String("frames"))
        benchmarks::markEveryFrame(window);
    new StartupProbe(window);
}

StartupProbe::StartupProbe(QQuickWindow *window)
    : QObject(window)
    , m_window(window)
{
    connect(window, &QQuickWindow::afterAnimating, this, &StartupProbe::check);
}

void StartupProbe::check()
{
    if (!coversShown(m_window->contentItem()))
        return;
    benchmarks::markAtNextSwap(m_window, "first-sections");
    deleteLater();
    disconnect(m_window, nullptr, this, nullptr);
}

bool StartupProbe::coversShown(QQuickItem *root) const
{
    CoverCount count;
    countCovers(root, QRectF(QPointF(0, 0), m_window->size()), count);
    return count.loaded >= kCoversInView && count.pending == 0;
}
