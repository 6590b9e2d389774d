/*
 * Answers the inhibit calls of a program under test on the session bus, once serve() has
 * registered the object and then the name; the slots move the public counter that a test reads.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QObject>

// org.freedesktop.ScreenSaver on its own connection: counts the inhibits
// that are held.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    bool serve()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("screensaver"));
        return bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this, QDBusConnection::ExportAllSlots)
            && bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }

    int held = 0;

public slots:
    uint Inhibit(const QString &, const QString &)
    {
        ++held;
        // Pre-increment makes the first cookie 1 and the next 2, so 0 is not handed out at the
        // start.
        return uint(++m_cookie);
    }
    void UnInhibit(uint) { --held; }

private:
    int m_cookie = 0;
};
