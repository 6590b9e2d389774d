#pragma once

#include <QObject>

class QQuickItem;
class QQuickWindow;

// For the benchmark driver: marks the first frame in which the first page's
// sections appear with their covers (every network picture in view loaded).
// Does nothing unless benchmark marks are on.
class StartupProbe : public QObject
{
    Q_OBJECT
public:
    static void install(QQuickWindow *window);

private:
    explicit StartupProbe(QQuickWindow *window);
    void check();
    bool coversShown(QQuickItem *root) const;

    QQuickWindow *m_window;
};
