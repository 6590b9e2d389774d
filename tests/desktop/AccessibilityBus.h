#pragma once

#include <QByteArray>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

// The accessibility bus a screen reader listens on, launched on the
// program's session bus before main(), with accessibility forced on: Qt's
// bridge then builds the same tree an AT-SPI client reads. Needs a private
// session bus started first (PrivateSessionBus).
class AccessibilityBus
{
public:
    AccessibilityBus()
    {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        char program[] = "/usr/libexec/at-spi-bus-launcher";
        char immediately[] = "--launch-immediately";
        char *argv[] = {program, immediately, nullptr};
        if (posix_spawn(&m_pid, program, nullptr, nullptr, argv, environ) != 0) {
            m_pid = 0;
            return;
        }
        // Until it owns its name on the session bus.
        for (int i = 0; i < 50 && !registered(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ~AccessibilityBus()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool ok() const { return m_pid > 0 && registered(); }

private:
    static bool registered()
    {
        return std::system("dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                           "org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true")
               == 0;
    }

    pid_t m_pid = 0;
};
