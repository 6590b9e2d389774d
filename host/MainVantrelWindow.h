#pragma once

#include <QQuickWindow>

class VideoPlayController;

// The main window: titled, 1280 x 800 by default (less on a smaller
// screen, see WindowPlacement), drawn by App. It keeps
// the native player window's controller (`testWindow`) for its lifetime.
// Closing it quits the application, the player window included.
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
    // What a 1280 x 720 screen at scale 1.25 leaves inside a window's frame.
    static constexpr int kMinimumWidth = 960;
    static constexpr int kMinimumHeight = 500;

protected:
    bool event(QEvent *event) override;

private:
    VideoPlayController *m_testWindow;
};
