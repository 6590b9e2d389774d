#pragma once

#include "player/ScreenServices.h"

#include <QObject>

// Screen services of a Linux desktop or mobile session. Keeping awake goes
// through org.freedesktop.ScreenSaver Inhibit/UnInhibit on the session bus
// (silently off without one). System bars and orientation have no
// freedesktop interface: the compositor owns both, so those are no-ops here.
class FreedesktopScreenServices : public QObject, public ScreenServices
{
    Q_OBJECT

public:
    explicit FreedesktopScreenServices(QObject *parent = nullptr);
    ~FreedesktopScreenServices() override;

    void setKeepAwake(bool awake) override;
    void setVisibleSystemBars(const QStringList &) override {}
    void setAllowedOrientations(const QStringList &) override {}

private:
    void inhibit();
    void uninhibit();

    bool m_wanted = false;
    bool m_pending = false;   // an Inhibit call waits for its cookie
    quint32 m_cookie = 0;     // 0: not inhibited
};
