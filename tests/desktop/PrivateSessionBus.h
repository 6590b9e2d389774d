#pragma once

#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/types.h>

// A dbus-daemon of this test program's own, started before main() so that
// the first session-bus connection of the process (Qt's, or ours) goes to
// it. Its address is in DBUS_SESSION_BUS_ADDRESS; it ends with the program.
class PrivateSessionBus
{
public:
    PrivateSessionBus()
    {
        FILE *out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        if (!out)
            return;
        char line[512];
        if (fgets(line, sizeof line, out))
            m_address = QByteArray(line).trimmed();
        if (fgets(line, sizeof line, out))
            m_pid = pid_t(std::atol(line));
        pclose(out);
        if (!m_address.isEmpty())
            setenv("DBUS_SESSION_BUS_ADDRESS", m_address.constData(), 1);
    }
    ~PrivateSessionBus()
    {
        if (m_pid > 0)
            kill(m_pid, SIGTERM);
    }

    bool ok() const { return !m_address.isEmpty() && m_pid > 0; }

private:
    QByteArray m_address;
    pid_t m_pid = 0;
};
