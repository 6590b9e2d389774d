#pragma once

#include <QQuickWindow>

class VideoPlayController;

// The main window: titled, 1280 x 800 by default, drawn by App. It keeps
// the native player window's controller (`testWindow`) for its lifetime.
class MainVantrelWindow : public QQuickWindow
{
    Q_OBJECT

public:
    explicit MainVantrelWindow(QWindow *parent = nullptr);
    ~MainVantrelWindow() override;

    VideoPlayController *testWindow() const { return m_testWindow; }
    // Shows the window above the others, restored if it was minimized.
    void bringToFront();

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 800;

private:
    VideoPlayController *m_testWindow;
};
