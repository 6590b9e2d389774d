#pragma once

#include <QObject>

#include <functional>

class QQuickItem;
class QQuickWindow;

// Watches for the first frame in which the first page's sections appear with
// their covers (every network picture in view loaded), then runs `shown`
// once; the benchmark driver gets a mark at that frame. `shown` also runs
// after a few seconds without such a frame (no service, no covers).
class StartupProbe : public QObject
{
    Q_OBJECT
public:
    static void install(QQuickWindow *window, std::function<void()> shown);

private:
    StartupProbe(QQuickWindow *window, std::function<void()> shown);
    void check();
    void finish();
    bool coversShown(QQuickItem *root) const;

    QQuickWindow *m_window;
    std::function<void()> m_shown;
};
