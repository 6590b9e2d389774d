/*
 * Turns SIGTERM into terminationRequested() through a pipe: onTermination() writes to one end, the
 * notifier wakes the event loop at the other, and drain() empties the pipe and emits. The pipe is
 * global because a signal handler receives no object. m_notifier is created last, so it is
 * non-null only when pipe and handler both work.
 */
#include "TerminationSignal.h"

#include "DesktopLogging.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

// May interrupt the program at any point, so it is limited to async-signal-safe calls such as
// write().
extern "C" void onTermination(int)
{
    const char byte = 1;
    if (::write(g_pipe[1], &byte, 1) < 0) {
        // The pipe is full: a wake-up is already pending.
    }
}

void closePipe()
{
    for (int &fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

TerminationSignal::TerminationSignal(QObject *parent)
    : QObject(parent)
{
    // Without O_NONBLOCK a full pipe would block the handler, and drain() would hang once the pipe
    // was empty.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcHostDesktop) << "cannot watch for SIGTERM: no pipe";
        return;
    }
    struct sigaction action = {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0) {
        qCWarning(lcHostDesktop) << "cannot watch for SIGTERM: no handler";
        closePipe();
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignal::drain);
}

TerminationSignal::~TerminationSignal()
{
    if (!m_notifier)
        return;
    ::signal(SIGTERM, SIG_DFL);
    // The default handling is back by now, so no handler can write to a closed descriptor. The
    // notifier goes before the descriptor it watches.
    delete m_notifier;
    closePipe();
}

void TerminationSignal::drain()
{
    char bytes[16];
    // Several signals that arrived before this ran end in one emission.
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    qCInfo(lcHostDesktop) << "SIGTERM: quitting";
    emit terminationRequested();
}

#include "moc_TerminationSignal.cpp"
