/*
 * Waits for the first page's pictures by walking the window's item tree once per frame, and ends
 * at the first complete view or at the time limit. install() creates a probe that is a child of
 * the window; check() and the timer both lead to finish(), which detaches the probe, schedules its
 * deletion and runs the callback.
 */
#include "StartupProbe.h"

#include "marks/BenchMarks.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {
// A page counts as drawn once this many covers are in view and all loaded.
constexpr int kCoversInView = 3;
constexpr int kImageReady = 1; // QQuickImageBase::Ready
// Without covers by then, the page is not coming soon.
constexpr int kGiveUpMs = 4000;

struct CoverCount
{
    int loaded = 0;
    int pending = 0;
};

void countCovers(QQuickItem *item, const QRectF &view, CoverCount &count)
{
    // Returning here skips the whole subtree, so pictures below a hidden or fully transparent item
    // count neither as loaded nor as pending.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickImageBase")) {
        const QUrl source = item->property("source").toUrl();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Local and resource images are ignored. Any status other than ready counts as pending, so
        // a cover that failed to load holds the probe until the time limit.
        if (source.scheme().startsWith(QLatin1String("http")) && box.intersects(view))
            (item->property("status").toInt() == kImageReady ? count.loaded : count.pending)++;
    }
    for (QQuickItem *child : item->childItems())
        countCovers(child, view, count);
}
} // namespace

void StartupProbe::install(QQuickWindow *window, std::function<void()> shown)
{
    if (!window)
        return;
    if (qEnvironmentVariable("ZURMA_BENCH_MARKS") == QLatin1String("frames"))
        benchmarks::markEveryFrame(window);
    new StartupProbe(window, std::move(shown));
}

StartupProbe::StartupProbe(QQuickWindow *window, std::function<void()> shown)
    : QObject(window)
    , m_window(window)
    , m_shown(std::move(shown))
{
    connect(window, &QQuickWindow::afterAnimating, this, &StartupProbe::check);
    QTimer::singleShot(kGiveUpMs, this, &StartupProbe::finish);
}

void StartupProbe::check()
{
    if (!coversShown(m_window->contentItem()))
        return;
    benchmarks::markAtNextSwap(m_window, "first-sections");
    finish();
}

void StartupProbe::finish()
{
    disconnect(m_window, nullptr, this, nullptr);
    deleteLater();
    // Emptying m_shown first keeps the callback to one run, even if the timer fires before the
    // deferred deletion happens.
    if (auto shown = std::exchange(m_shown, nullptr))
        shown();
}

bool StartupProbe::coversShown(QQuickItem *root) const
{
    CoverCount count;
    countCovers(root, QRectF(QPointF(0, 0), m_window->size()), count);
    return count.loaded >= kCoversInView && count.pending == 0;
}

#include "moc_StartupProbe.cpp"
