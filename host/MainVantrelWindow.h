#pragma once

#include <QQuickWindow>

// The main window: titled, 1280 x 800 by default, drawn by App.
class MainVantrelWindow : public QQuickWindow
{
    Q_OBJECT

public:
    explicit MainVantrelWindow(QWindow *parent = nullptr);

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 800;
};
