#pragma once

#include <QObject>

// Tells when the network is back: the first answered request after a
// failed one, or the system reporting the network reachable again. The
// system's reachability is watched from the first failure on, so a start
// without failures pays nothing for it.
class NetworkRecovery : public QObject
{
    Q_OBJECT

public:
    static NetworkRecovery *instance();

    // Starts listening to the system's reachability (once; without a
    // backend only requests count).
    void watchSystem();

signals:
    void restored();

private:
    NetworkRecovery();
    void requestFinished(bool answered);
    void reachableNow(bool reachable);

    bool m_down = false;
    bool m_watching = false;
    bool m_reachable = true;
};
