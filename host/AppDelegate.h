#pragma once

class QGuiApplication;

// Application-level decisions of the host: the process ends when its last
// window is closed.
class AppDelegate
{
public:
    static void install(QGuiApplication &app);
    static bool shouldTerminateAfterLastWindowClosed() { return true; }
};
