#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (logout, shutdown) as a Qt signal on the GUI thread, so the
// program can end as when its window is closed. The handler only writes a
// byte to a pipe; a socket notifier reads it. One instance at a time; the
// default handling comes back when it goes.
class TerminationSignal : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

    // False when the pipe or the handler could not be set up.
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void terminationRequested();

private:
    void drain();

    QSocketNotifier *m_notifier = nullptr;
};
